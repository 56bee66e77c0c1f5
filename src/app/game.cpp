#include "app/game.h"

#include "core/types.h"
#include "engine/engine.h"

namespace skyrend {

void InstallGame(engine::Engine& engine) {
  engine.RegisterScene(static_cast<int>(SceneIndex::BootScene), "BootScene",
                       [](engine::Scene& scene) { scene.CreateRoot("Boot"); });
  engine.LoadScene(static_cast<int>(SceneIndex::BootScene));
}

}  // namespace skyrend
