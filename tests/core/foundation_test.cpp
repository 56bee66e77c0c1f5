/*
 * Runs the real start-up order on an engine: tables first, then the save, then the ladder, with
 * the foundation reached through its global accessor. One test follows that chain on the compiled
 * assets and into a second scene, the other gives it a folder without tables and expects a named
 * failure.
 */
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "core/foundation/foundation.h"
#include "core/ladder/leader_board_manager.h"
#include "core/match/game_manager.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {
namespace {

// The foundation on the compiled assets, from tables to ladder, as the start-up chain drives it.
TEST(Foundation, LoadsEverythingInOrderAndKeepsItAcrossScenes) {
  // Declared before the engine, which keeps a pointer to it and so must be destroyed first.
  engine::MemoryStorage disk;
  engine::Engine engine{engine::Platform{.storage = &disk, .assetRoot = "assets", .seed = 5}};
  engine.RegisterScene(0, "Boot", [](engine::Scene&) {});
  engine.RegisterScene(1, "Menu", [](engine::Scene&) {});
  engine.LoadScene(0);
  engine.Step();
  Foundation& foundation = Foundation::I();
  bool loaded = false;
  std::string failure;
  foundation.LoadTables([&] { loaded = true; }, [&](const std::string& why) { failure = why; });
  // Loading takes several steps; the limit turns a load that never finishes into a failed test
  // instead of a hang.
  for (int i = 0; i < 10 && !loaded; ++i) engine.Step();
  ASSERT_TRUE(loaded) << failure;
  foundation.LoadSaveGameData();
  bool ladder = false;
  foundation.InitLeaderBoard([&] { ladder = true; });
  // No step is taken in between, so the ladder has to call back before InitLeaderBoard returns.
  EXPECT_TRUE(ladder);
  EXPECT_EQ(&DataManager::I(), &foundation.data());
  EXPECT_EQ(FLeaderBoardManager::I().flbTable().playerInfos.size(), 50u);
  engine.Step();
  EXPECT_TRUE(disk.values.contains("com.piggybank.data"));
  EXPECT_TRUE(disk.values.contains("currentUser"));
  EXPECT_TRUE(disk.values.contains(FLeaderBoardManager::strFLBTable));

  engine.LoadScene(1);
  engine.Step();
  EXPECT_EQ(&Foundation::I(), &foundation);  // it outlives the boot scene
}

TEST(Foundation, AMissingTableStopsStartUpWithItsName) {
  engine::Engine engine{engine::Platform{.assetRoot = "no-such-folder"}};
  engine.RegisterScene(0, "Boot", [](engine::Scene&) {});
  engine.LoadScene(0);
  engine.Step();
  std::string failure;
  bool loaded = false;
  Foundation::I().LoadTables([&] { loaded = true; }, [&](const std::string& why) { failure = why; });
  // All ten steps run even after the failure arrives, so a late success would still be caught.
  for (int i = 0; i < 10; ++i) engine.Step();
  EXPECT_FALSE(loaded);
  EXPECT_NE(failure.find("Config"), std::string::npos) << failure;
}

}  // namespace
}  // namespace skyrend
