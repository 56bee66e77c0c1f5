#pragma once
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace skyrend {

/// How the battle reaches the screen framework, which lives above it: the game connects these at start-up. Until
/// it does, a result screen is skipped and the battle returns to the menu, so that no fight is left standing on its
/// banner.
struct BattleScreenHooks {
  /// Opens a screen, dialog or popup by template name; false when there is none of that name.
  std::function<bool(const std::string& name)> open;
  /// Whether one the battle opened is still up.
  std::function<bool(const std::string& name)> isOpen;
  /// The Back key during a fight: whether an open dialog took it.
  std::function<bool()> dialogTakesBack;
  /// The unlock offer for a hero; the callback runs once it closes.
  std::function<void(int heroId, bool byVideo, std::function<void()> closed)> unlock;
  /// Closes result and revive popups left from an earlier battle.
  std::function<void()> resetPopups;
};
BattleScreenHooks& BattleScreens();

/// The battle scene (build index 2), the first run's tutorial fight (build index 3), and the arena templates of the
/// battle-map table.
void RegisterBattleScene(engine::Engine& engine);

}  // namespace skyrend
