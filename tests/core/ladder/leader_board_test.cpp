/*
 * Runs the ladder manager over in-memory storage, a hand-set clock, a fixed random seed and the
 * real asset tables, and compares what it holds in memory with what it writes to the store. Each
 * Ladder test starts from SetUp, which loads the tables and then calls Boot to build and
 * initialise a manager. Time reaches the manager through the now field, so a test makes the table
 * due by changing that number. The store outlives a manager, which lets a test plant damaged
 * values or build a second manager to play a restart.
 */
#include <gtest/gtest.h>

#include "../store_world.h"
#include "core/ladder/leader_board_manager.h"
#include "core/tables/config_data_manager.h"
#include "engine/ports/ports.h"

namespace skyrend::testing {
namespace {

// A look-up service that answers whatever the test says, on the poll after the request.
struct ScriptedWeb final : engine::WebPort {
  // Copied into the response at poll time, so a test may change it after the request has gone out.
  std::string answer = R"({"country":"FR"})";
  int requests = 0;
  engine::RequestId Get(const std::string&, double, size_t) override { return ++requests; }
  std::optional<engine::WebResponse> Poll(engine::RequestId) override { return engine::WebResponse{200, answer, ""}; }
  void Cancel(engine::RequestId) override {}
};

// Later members are built from earlier ones, so their order matters: store before clock, clock
// before profiles. The manager is declared last and is therefore destroyed before anything it was
// given.
struct Ladder : ::testing::Test {
  engine::MemoryStorage disk;
  engine::ManualClock device{StartTime()};
  engine::SettingsStore store{disk};
  engine::Random random{11};
  TrueTime clock{device, store};
  ProfileAssistant profiles{clock, store, "device-1"};
  ConfigDataManager tables{FileResources(std::filesystem::path(SKYREND_SOURCE_DIR) / "assets")};
  ScriptedWeb web;
  FlagManager flags{FileResources(std::filesystem::path(SKYREND_SOURCE_DIR) / "assets"), web, "http://lookup.test/"};
  double now = 0;
  std::unique_ptr<FLeaderBoardManager> ladder;

  void SetUp() override {
    bool loaded = false;
    tables.Init([&](const TableLoadResult& r) { loaded = r.ok; });
    // Loading is spread over steps and reports through the callback. Ten steps are the limit, so a
    // load that never finishes fails the assertion below, and Boot does not dereference a missing
    // table.
    for (int i = 0; i < 10 && !loaded; ++i) tables.Step();
    ASSERT_TRUE(loaded);
    Boot();
  }
  void Boot() {
    // A second call replaces the manager over the same store, which is how a test plays a restart
    // with altered values.
    ladder = std::make_unique<FLeaderBoardManager>(FLeaderBoardManager::Links{store, random, flags,
                                                                              *tables.configFighterNPC, profiles,
                                                                              [] {
                                                                                return std::array{-1, 4, 2};
                                                                              },
                                                                              [this] { return now; }});
    ladder->Init(nullptr);
  }
};

TEST_F(Ladder, AFirstLaunchBuildsFiftySortedPlayersAndAnEntryOfOurOwn) {
  auto& rows = ladder->flbTable().playerInfos;
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](auto& a, auto& b) { return a->score > b->score; }));
  for (auto& p : rows) {
    // Rows have no rank at first; only after a refresh does row 49 carry pvpTop 50, its index plus
    // one.
    EXPECT_EQ(p->pvpTop, 0);
    EXPECT_FALSE(p->isPlayer);
  }
  auto& me = ladder->pvpPlayerInfo();
  EXPECT_EQ(me.name, "Player");
  EXPECT_EQ(me.iconId, 43);
  EXPECT_TRUE(me.isPlayer);
  EXPECT_GE(me.pvpTop, ladder->initScoreMin);
  EXPECT_LT(me.pvpTop, ladder->initScoreMax / 3);
  EXPECT_EQ(me.heroId, 4);  // the first filled team slot
  // This placeholder holds until flags.Step polls the look-up; the answer "FR" is then kept in
  // lower case, both in memory and in the store.
  EXPECT_EQ(me.code, "un");
  flags.Step();  // the country look-up answers
  EXPECT_EQ(ladder->pvpPlayerInfo().code, "fr");
  EXPECT_EQ(store.GetInt(FLeaderBoardManager::strFLBPlayerCode), 1);
  EXPECT_EQ(PlayerInfo::FromJson(store.GetString(FLeaderBoardManager::strFLBPlayerInfo))->code, "fr");
}

TEST_F(Ladder, TheTableDriftsOnlyWhenDueAndANewDayBeforeStartUpWaitsForIt) {
  std::string before = store.GetString(FLeaderBoardManager::strFLBTable);
  ladder->OnRefresh();
  EXPECT_EQ(store.GetString(FLeaderBoardManager::strFLBTable), before);
  // At 0 a refresh leaves the stored text untouched and at 900 it rewrites it; our own pvpTop then
  // grows by 0 to 4.
  now = 900;
  int top = ladder->pvpPlayerInfo().pvpTop;
  ladder->OnRefresh();
  EXPECT_NE(store.GetString(FLeaderBoardManager::strFLBTable), before);
  EXPECT_EQ(ladder->flbTable().playerInfos[49]->pvpTop, 50);
  EXPECT_GE(ladder->pvpPlayerInfo().pvpTop - top, 0);
  EXPECT_LT(ladder->pvpPlayerInfo().pvpTop - top, 5);

  // A restart reads the same ladder back; a new day noticed before the ladder is up waits for it.
  auto restarted = std::make_unique<FLeaderBoardManager>(FLeaderBoardManager::Links{store, random, flags,
                                                                                    *tables.configFighterNPC, profiles,
                                                                                    [] {
                                                                                      return std::array{0, -1, -1};
                                                                                    },
                                                                                    [this] { return now; }});
  restarted->OnNewDay();
  // Taken after OnNewDay, so a difference found below can only have come from Init carrying out
  // the postponed change.
  std::string stored = store.GetString(FLeaderBoardManager::strFLBTable);
  restarted->Init(nullptr);
  EXPECT_NE(store.GetString(FLeaderBoardManager::strFLBTable), stored);
}

TEST_F(Ladder, WinsAndOpponents) {
  auto& me = ladder->pvpPlayerInfo();
  me.score = 60;
  int top = me.pvpTop;
  ladder->AddPlayerScore(100);
  EXPECT_EQ(me.score, 160);
  EXPECT_LE(top - me.pvpTop, 9);
  for (int i = 0; i < 30; ++i) {
    ladder->GetPvpNPC(false);
    auto npc = ladder->pvpNPCInfo();
    ASSERT_TRUE(npc);
    // The score is now 160, so opponents range from 50 below it to just under 100 above. The draw
    // is random, hence the thirty repeats.
    EXPECT_GE(npc->score, 110);
    EXPECT_LT(npc->score, 260);
    for (auto& row : ladder->flbTable().playerInfos) EXPECT_NE(row, npc);  // never one of the table's players
  }
}

TEST_F(Ladder, DamagedOrStrangeStoredValuesAreRebuiltOrRedrawn) {
  store.SetString(FLeaderBoardManager::strFLBTable, "{not json");
  // The two records fail differently: the table is not JSON at all, so it is rebuilt and its old
  // text set aside, while this one parses, so its name is kept, the unknown member does no harm
  // and only the negative pvpTop is redrawn, from a lower range than on a first launch.
  store.SetString(FLeaderBoardManager::strFLBPlayerInfo, R"({"name":"Mi","pvpTop":-3,"extra":1})");
  Boot();
  EXPECT_EQ(ladder->flbTable().playerInfos.size(), 50u);
  EXPECT_EQ(store.GetString("com.trund.vospel.flb.table.damaged"), "{not json");
  EXPECT_EQ(ladder->pvpPlayerInfo().name, "Mi");
  EXPECT_GE(ladder->pvpPlayerInfo().pvpTop, ladder->initScoreMin / 2);
  EXPECT_LT(ladder->pvpPlayerInfo().pvpTop, ladder->initScoreMin);
}

TEST(FlagManager, OnlyATwoLetterCountryIsAnAnswer) {
  const struct {
    const char* answer;
    const char* code;
  } cases[] = {{R"({"country":"JP"})", "jp"}, {R"({"country":""})", ""},   {R"({"country":"<b>"})", ""},
               {R"({"country":"USA"})", ""},  {R"(["country","jp"])", ""}, {"nonsense", ""}};
  // Covers wrong lengths, non-letters, an array in place of an object and text that is not JSON;
  // each gives an empty code and none may throw.
  for (auto c : cases) EXPECT_EQ(FlagManager::CountryOf(c.answer), c.code) << c.answer;
}

TEST(PlayerInfo, StoredFormHasItsMembersInOrderWithoutWhiteSpace) {
  PlayerInfo p(PlayerData{"Ana", "BR"});
  p.score = 5;
  EXPECT_EQ(p.ToJson(),
            R"({"name":"Ana","code":"br","iconId":0,"heroId":0,"heroRank":0,"score":5,"pvpTop":0,"isPlayer":false})");
}

}  // namespace
}  // namespace skyrend::testing
