#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/store/settings_store.h"
#include "ui/dialogs/dialog_manager.h"

namespace skyrend::testing {

/// What the test screens and dialogs were asked to do, in order: "Menu.Setup", "Menu.WalkedIn"…
inline std::vector<std::string> calls;

/// An engine with the menu scene loaded and the run's menu canvas, as the game has it once started.
struct Menus : ::testing::Test {
  engine::MemoryStorage disk;
  engine::Engine engine{engine::Platform{.storage = &disk, .assetRoot = "assets", .seed = 3}};

  Menus() {
    calls.clear();
    DialogManager::isShowLoadingIAP = false;
    engine.RegisterScene(1, "Menu", [](engine::Scene&) {});
    engine.LoadScene(1);
    engine.Step();
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Step();
  }
  void Seconds(double seconds) { Steps(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace skyrend::testing
