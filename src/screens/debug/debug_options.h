#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace skyrend {

/// The testers' entries of the debug console: currency and progress cheats, a data wipe, and winning or losing
/// the running fight on the spot. Grants carry the placement "cheat", so analytics never hears of them.
class DebugOptions {
 public:
  struct Entry {
    std::string name;
    std::function<void()> run;
  };

  int unlockLevel = 10;
  int TowerIdCard = 0;

  static DebugOptions& I();
  int UnlockToLevel() const { return unlockLevel; }
  void UnlockToLevel(int value);

  void ClearData();
  void CheatCoin();
  void UnlockAllHero();
  void UpgradeAllHero();
  /// Outside a fight there is nobody to knock out, and they do nothing.
  void LoseGame();
  void WinGame();

  /// The operations, as the console lists them.
  std::vector<Entry> Entries();
  /// Runs the operation of that name; false when there is none.
  bool Run(const std::string& name);
};

/// The console of development builds: F1 opens a list of the entries, a tap runs one.
class DebugConsole final : public engine::Component {
 public:
  /// Puts the console over every screen of the run.
  static void Install(engine::Engine& engine);

 protected:
  void Update() override;

 private:
  void Build();
  engine::Ref<engine::Node> panel_;
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
