#include "app/game.h"

#include "app/battle_screens.h"
#include "app/boot/boot_scene.h"
#include "core/match/game_manager.h"
#include "core/types.h"
#include "engine/canvas/canvas.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/skeleton/rigs.h"
#include "engine/tween/tweens.h"
#include "engine/world/world_renderer.h"
#include "fight/battle/battle_scene.h"
#include "screens/debug/debug_options.h"
#include "screens/menu/menu_backdrops.h"

namespace skyrend {

void InstallGame(engine::Engine& engine) {
  // Systems in the order they draw: the world first, the canvas over it.
  engine::Tweens::In(engine);
  engine::Rigs::In(engine);
  engine.AddSystem<engine::WorldRenderer>();
  engine::CanvasOf(engine);
  engine::LocalizationOf(engine);
  engine.RegisterScene(static_cast<int>(SceneIndex::BootScene), "BootScene", BuildBootScene);
  engine.RegisterScene(static_cast<int>(SceneIndex::MenuScene), "MenuScene", [](engine::Scene& scene) {
    BuildMenuBackdrops(scene);
    // A PvP fight lends the team one hero; it comes back here, even after the game was killed
    // in the middle of the fight.
    GameManager::I().UnCachePlayerPvp();
    GameManager::I().OnLevelFinishedLoading(SceneIndex::MenuScene);
  });
  RegisterBattleScene(engine);
  ConnectBattleScreens();
#ifdef SKYREND_DEVELOPMENT
  DebugConsole::Install(engine);
#endif
  engine.LoadScene(static_cast<int>(SceneIndex::BootScene));
}

}  // namespace skyrend
