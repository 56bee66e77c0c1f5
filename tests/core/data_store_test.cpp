/*
 * Drives DataManager through a booted world and checks balances, progress marks, achievements and
 * owed rewards, both in memory and as stored. Changes made through the manager are announced by
 * events, reach the stored records at the end of a step, and are read back either from the text on
 * disk or by starting another world on the same install. Each test gets its own install, so no
 * balance carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "store_world.h"

namespace skyrend::testing {

namespace {

// Turns the manager's three events into lines of text and a count that a test can compare in one
// go. The handlers hold this, so the object has to stay where it was built while it is connected.
struct Reports {
  explicit Reports(DataManager& data)
      : earn(data.OnEarn.Connect([this](auto& item, int amount, auto& location) {
          lines.push_back(fmt::format("earn {} {} {}", item, amount, location));
        })),
        spend(data.OnSpend.Connect([this](auto& item, auto& amount, auto& location) {
          lines.push_back(fmt::format("spend {} {} {}", item, amount, location));
        })),
        changed(data.OnItemChange.Connect([this] { ++changes; })) {}
  std::vector<std::string> lines;
  int changes = 0;
  // Declared after lines and changes, so both exist before the first handler is connected and
  // outlive the connections on destruction.
  engine::Connection earn, spend, changed;
};

// Members are built in the order written: the world needs the install's disk and device, and data
// refers into the world. The constructor body boots the world only once all three are there.
struct Store : ::testing::Test {
  Store() { world.Boot(); }
  Install install;
  World world{install.disk, install.device};
  DataManager& data = world.data;
};

}  // namespace

// Seven calls give seven change events but only five report lines. Diamonds and fragments given as
// "cheat" go unreported, though a free revival given the same way is reported, and an AddFragment
// of 0 is reported as a spend.
TEST_F(Store, CurrencyChangesSaveAnnounceAndReport) {
  Reports reports(data);
  data.AddZeni(300, "shop");
  data.SpendZeni(500, "upgrade");
  data.AddDiamond(9, "cheat");
  data.AddFreeRevival(2, "cheat");
  data.EarnStone(7, 5, "chest");
  data.AddFragment(4, 0, "convert");
  data.AddFragment(4, 12, "cheat");
  // 300 earned less 500 spent: a balance may go below zero.
  EXPECT_EQ(data.zeni(), -200);
  EXPECT_EQ(data.diamond(), 9);
  // Tier 7 is reported as earned, yet reading it falls back to tier zero, which is empty here.
  EXPECT_EQ(data.GetStone(7), 0);
  EXPECT_EQ(data.GetFragment(4), 12);
  EXPECT_EQ(reports.changes, 7);
  EXPECT_EQ(reports.lines,
            (std::vector<std::string>{"earn coin 300 shop", "spend coin 500 upgrade", "earn freeRevival 2 cheat",
                                      "earn stone_7 5 chest", "spend hero_4 0 convert"}));
  // The stored text is looked at only after the step has ended, when the changes have been
  // written.
  world.EndStep();
  EXPECT_NE(world.Stored("SAVE_GAME_DATA").find(R"("zeni":-200,"diamond":9)"), std::string::npos);
  // The achievement's progress is saved in the step it changed in.
  EXPECT_NE(world.Stored("com.vospel.achivement")
                .find(R"("achivementId":"USINGMONNEY","currentTarget":0,)"
                      R"("isClaimeds":[false,false,false],"number":500})"),
            std::string::npos);
}

TEST_F(Store, BalancesHoldAtTheEndsInsteadOfWrapping) {
  data.AddZeni(2'000'000'000, "a");
  data.AddZeni(2'000'000'000, "b");
  // The true sum would be 4,000,000,000, so the balance stops at the largest 32-bit int.
  EXPECT_EQ(data.zeni(), 2147483647);
  data.SpendDiamond(2'000'000'000, "c");
  data.SpendDiamond(2'000'000'000, "d");
  // The smallest int is written as a subtraction because 2147483648 does not fit an int, and the
  // minus sign is applied only after the literal is read.
  EXPECT_EQ(data.diamond(), -2147483647 - 1);
}

TEST_F(Store, StonesOfAnUnknownTierReadTierZero) {
  data.EarnStone(0, 3, "x");
  data.EarnStone(6, 2, "x");
  // Tier 0 reads its own 3 stones; 7 and -1 lie outside the known tiers and read the same 3.
  for (int tier : {0, 7, -1}) EXPECT_EQ(data.GetStone(tier), 3) << tier;
  EXPECT_EQ(data.GetStone(6), 2);
}

// Each name is a pair of overloads: with an argument it stores, without one it reads. A value
// beyond the range is pulled to the nearest end, as 9 PvP tickets become 5 and -2 become 0.
// MapHardCurrent and totalVideoConvertTodays keep what they are given, so 12 and 9 come back
// unchanged.
TEST_F(Store, SettersClampWhereTheyShould) {
  const struct {
    std::function<void(int)> set;
    std::function<int()> get;
    int value, stored;
  } cases[] = {
      {[&](int v) { data.PvPTicket(v); }, [&] { return data.PvPTicket(); }, 9, 5},
      {[&](int v) { data.PvPTicket(v); }, [&] { return data.PvPTicket(); }, -2, 0},
      {[&](int v) { data.BossModeTicket(v); }, [&] { return data.BossModeTicket(); }, 4, 3},
      {[&](int v) { data.totalVideoConvertTodays(v); }, [&] { return data.totalVideoConvertTodays(); }, 9, 9},
      {[&](int v) { data.MapCurrent(v); }, [&] { return data.MapCurrent(); }, 12, 9},
      {[&](int v) { data.LevelCurrent(v); }, [&] { return data.LevelCurrent(); }, 20, 14},
      {[&](int v) { data.StarReward(v); }, [&] { return data.StarReward(); }, 40, 15},
      {[&](int v) { data.MapHardCurrent(v); }, [&] { return data.MapHardCurrent(); }, 12, 12},
  };
  for (auto& c : cases) {
    c.set(c.value);
    EXPECT_EQ(c.get(), c.stored) << c.value;
  }
  world.store.SetInt("SoundOn", 2);
  // A stored 2 does not count as on.
  EXPECT_FALSE(data.isSoundOn());
  EXPECT_TRUE(data.isMusicOn());
}

// The arguments run level, difficulty, map for story levels but map, difficulty for boss mode. The
// exact key text matters, since these marks are read back by it: changing a key would orphan the
// progress already stored under the old one.
TEST_F(Store, MarksUseTheirKeys) {
  data.OnUnlockedLevel(3, 1, 2);
  data.SetCompletedLevel(3, 1, 2);
  data.SetStarLevel(3, 1, 2, 0);
  data.SetCompletedBossMode(2, 1);
  data.AddBossModeRewardCount(2, 1);
  data.AddBossModeRewardCount(2, 1);
  for (const char* key : {"storymode.level.3.dif.1.map2", "campaign.complete.level.3.dif.1.map2",
                          "campaign.star.level.3.dif.1.map2.st0", "bossmode.complete.map2.dif.1"})
    EXPECT_EQ(world.store.GetInt(key), 1) << key;
  EXPECT_EQ(world.store.GetInt("bossmode.claim.count.map2.dif1"), 2);
  EXPECT_TRUE(data.GetCompletedLevel(3, 1, 2));
  // Same level and map but another difficulty, so it is a separate mark.
  EXPECT_FALSE(data.GetCompletedLevel(3, 0, 2));
}

TEST_F(Store, DailyTasksAddUpAndTheWinCacheClears) {
  data.UpdateDailyMission(7, 3);
  data.UpdateDailyMission(7, 2);
  data.ClaimedDailyMission(2);
  // Updates add to the number, 3 and then 2, and do not replace it.
  EXPECT_EQ(data.GetDailyMission(7).number, 5);
  EXPECT_TRUE(data.GetDailyMission(2).isClaimed);
  data.CacheLevelWin({5, 2, 1, true, {true, true, false}});
  EXPECT_EQ(data.GetCacheLevelWin().map, 2);
  data.ClearCacheLevelWin();
  const WinCache empty = data.GetCacheLevelWin();
  EXPECT_EQ(empty.level, 0);
  EXPECT_FALSE(empty.isWin);
  EXPECT_EQ(empty.isStars, (std::array<bool, 3>{false, false, false}));
}

// The notes are matched to the table again when an achievement is looked up, so the test can edit
// the table between calls. A new row gets a note with as many claim flags as the row asks for, a
// removed row loses its note, and an empty table changes nothing.
TEST_F(Store, AchievementNotesFollowTheTableWithoutLosingProgress) {
  data.GetAchievement("USINGDIAMO")->number = 40;
  world.tables.achievements.push_back({"QUEST_EVOLVE", 2});
  EXPECT_EQ(data.GetAchievement("QUEST_EVOLVE")->isClaimeds.size(), 2u);
  EXPECT_EQ(data.GetAchievement("USINGDIAMO")->number, 40);
  world.tables.achievements.erase(world.tables.achievements.begin());
  EXPECT_EQ(data.GetAchievement("USINGMONNEY"), nullptr);
  world.tables.achievements.clear();  // tables not loaded: the notes stay
  EXPECT_EQ(data.GetAchievement("USINGDIAMO")->number, 40);
}

TEST_F(Store, OwedRewardsArePaidPieceByPieceOrAtTheNextStart) {
  data.AddDiamond(100, "test");
  data.SpendDiamond(60, "pack");
  const int token =
      data.owedRewards.Owe({{GrantKind::Coin, 1000}, {GrantKind::Stone, 3, 2}, {GrantKind::Life, 5}}, "pack");
  // Credit pays a part and lowers the debt: 400 of the 1000 coins leaves 600 owed.
  EXPECT_TRUE(data.owedRewards.Credit(token, {GrantKind::Coin, 400}));
  EXPECT_TRUE(data.owedRewards.Credit(token, {GrantKind::Stone, 9, 2}));  // no more than owed
  // The stones were paid in full by the call before, so nothing of that kind and tier is left and
  // Credit refuses. A token that was never given out is refused as well.
  EXPECT_FALSE(data.owedRewards.Credit(token, {GrantKind::Stone, 1, 2}));
  EXPECT_FALSE(data.owedRewards.Credit(token + 1, {GrantKind::Coin, 1}));
  world.EndStep();
  EXPECT_EQ(data.zeni(), 400);
  EXPECT_EQ(data.GetStone(2), 3);
  EXPECT_EQ(data.owedRewards.Owed(token), (std::vector<Grant>{{GrantKind::Coin, 600}, {GrantKind::Life, 5}}));

  // The game is killed before the rest flies in: it is paid at the next start.
  World restarted(install.disk, install.device);
  restarted.Boot();
  // The 400 already paid plus the 600 still owed.
  EXPECT_EQ(restarted.data.zeni(), 1000);
  EXPECT_EQ(restarted.data.diamond(), 40);
  // The 5 owed lives go on top of a full 150, so a reward may exceed the usual maximum.
  EXPECT_EQ(restarted.user().lifeSystem.LifeCurrent(), 155);
  EXPECT_TRUE(restarted.data.owedRewards.Empty());
  World again(install.disk, install.device);
  again.Boot();
  // A further start still ends at 1000 and not at 1600: the rest of the debt counts once.
  EXPECT_EQ(again.data.zeni(), 1000);
}

// Settle pays the remainder at once, with no restart: 20 of the 30 gems, as 10 were credited, and
// all 4 fragments of hero 7.
TEST_F(Store, ADialogCutShortSettlesItsDebt) {
  const int token = data.owedRewards.Owe({{GrantKind::Gem, 30}, {GrantKind::Fragment, 4, 7}}, "cards");
  data.owedRewards.Credit(token, {GrantKind::Gem, 10});
  data.owedRewards.Settle(token);
  EXPECT_EQ(data.diamond(), 30);
  EXPECT_EQ(data.GetFragment(7), 4);
  EXPECT_TRUE(data.owedRewards.Empty());
}

}  // namespace skyrend::testing
