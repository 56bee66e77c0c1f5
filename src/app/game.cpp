#include "app/game.h"

#include "core/types.h"
#include "engine/engine.h"
#include "engine/world/world_renderer.h"
#include "fight/battle/battle_scene.h"

namespace skyrend {

void InstallGame(engine::Engine& engine) {
  // The world is drawn first, so that the canvas lies over it.
  if (!engine.GetSystem<engine::WorldRenderer>()) engine.AddSystem<engine::WorldRenderer>();
  engine.RegisterScene(static_cast<int>(SceneIndex::BootScene), "BootScene",
                       [](engine::Scene& scene) { scene.CreateRoot("Boot"); });
  RegisterBattleScene(engine);
  engine.LoadScene(static_cast<int>(SceneIndex::BootScene));
}

}  // namespace skyrend
