/*
 * Starts the ladder twice on one store and checks that the second run still knows which names are
 * taken. The tables are loaded once and shared, while flags and ladder are built anew for each
 * run, so between runs the players can come only from the store. New opponents and newly added
 * players are then compared by name with the table.
 */
#include <gtest/gtest.h>

#include <set>

#include "../store_world.h"
#include "core/ladder/leader_board_manager.h"
#include "core/tables/config_data_manager.h"
#include "engine/ports/ports.h"

namespace skyrend::testing {
namespace {

// Accepts each request but never has a response, so the flags have to do without an answer from
// the web.
struct NoWeb final : engine::WebPort {
  engine::RequestId Get(const std::string&, double, size_t) override { return 1; }
  std::optional<engine::WebResponse> Poll(engine::RequestId) override { return std::nullopt; }
  void Cancel(engine::RequestId) override {}
};

// A second run reads the ladder back from the store: its players must still count as taken.
TEST(LadderAcrossRuns, NewPlayersAndOpponentsAreNotAlreadyInTheTableAfterARestart) {
  engine::MemoryStorage disk;
  engine::ManualClock device{StartTime()};
  engine::SettingsStore store{disk};
  engine::Random random{11};
  TrueTime clock{device, store};
  ProfileAssistant profiles{clock, store, "device-1"};
  const auto assets = std::filesystem::path(SKYREND_SOURCE_DIR) / "assets";
  ConfigDataManager tables{FileResources(assets)};
  bool loaded = false;
  tables.Init([&](const TableLoadResult& r) { loaded = r.ok; });
  for (int i = 0; i < 10 && !loaded; ++i) tables.Step();
  // The ladder is handed a table by reference, so going on without loaded tables would make no
  // sense.
  ASSERT_TRUE(loaded);
  NoWeb web;
  auto run = [&] {
    auto flags = std::make_unique<FlagManager>(FileResources(assets), web, "");
    auto ladder = std::make_unique<FLeaderBoardManager>(FLeaderBoardManager::Links{store, random, *flags,
                                                                                   *tables.configFighterNPC, profiles,
                                                                                   [] {
                                                                                     return std::array{0, -1, -1};
                                                                                   },
                                                                                   [] { return 0.0; }});
    ladder->Init(nullptr);
    // Both are returned because the ladder was given a reference to the flags. With the flags
    // first in the pair, the ladder is destroyed before them.
    return std::pair{std::move(flags), std::move(ladder)};
  };
  { auto first = run(); }
  auto [flags, ladder] = run();
  std::set<std::string> before;
  for (auto& p : ladder->flbTable().playerInfos) before.insert(p->name);
  int opponentsInTable = 0;
  // The set holds a name at most once, so each drawn opponent adds 0 or 1.
  for (int i = 0; i < 20; ++i) opponentsInTable += before.count(ladder->GetNewFakeUser(false)->name);
  EXPECT_EQ(opponentsInTable, 0);
  ladder->NewSomeFakeUser(20);
  std::set<std::string> after;
  for (auto& p : ladder->flbTable().playerInfos) after.insert(p->name);
  // A set keeps one copy of equal names: were one name held twice among 50 players, it would have
  // 49 entries and the sizes would differ.
  EXPECT_EQ(after.size(), ladder->flbTable().playerInfos.size()) << "a player appears twice";
}

}  // namespace
}  // namespace skyrend::testing
