#include "app/game.h"

#include "core/types.h"
#include "engine/engine.h"
#include "fight/battle/battle_scene.h"

namespace skyrend {

void InstallGame(engine::Engine& engine) {
  engine.RegisterScene(static_cast<int>(SceneIndex::BootScene), "BootScene",
                       [](engine::Scene& scene) { scene.CreateRoot("Boot"); });
  RegisterBattleScene(engine);
  engine.LoadScene(static_cast<int>(SceneIndex::BootScene));
}

}  // namespace skyrend
