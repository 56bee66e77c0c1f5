/*
 * Checks the menu's rules in two ways. The first tests hand fixed inputs to plain functions and
 * compare the answers. The rest boot a world on its own disk, cache a level win by hand, run
 * CheckWinCache and read targets, stars and completion marks back from the same DataManager. A
 * target that a test leaves unset is expected at chapter 0, level 0.
 */
#include <gtest/gtest.h>

#include "core/store_world.h"
#include "screens/menu/menu_rules.h"
#include "screens/pause/pause_view.h"

namespace skyrend::testing {
namespace {

TEST(MenuRules, ATeamNeverHoldsAHeroTwice) {
  const struct {
    // The first slot that names a hero keeps it and later copies become -1, so {4, 1, 4} gives {4,
    // 1, -1}. An empty slot is -1 too and doesn't count as a copy, and slots are not shifted to
    // close a gap.
    TeamSlots in, out;
  } cases[] = {
      {{3, 3, 3}, {3, -1, -1}},
      {{3, 5, 5}, {3, 5, -1}},
      {{-1, -1, 2}, {-1, -1, 2}},
      {{4, 1, 4}, {4, 1, -1}},
  };
  for (const auto& c : cases) EXPECT_EQ(RepairTeam(c.in), c.out) << c.in[0] << c.in[1] << c.in[2];
}

TEST(MenuRules, TheBattlePassEntryShowsTheTierBeingFilled) {
  // A tier takes 50 points and tiers count from 1: 120 points fill two, so tier 3 shows 20/50 and
  // a bar at 0.4. A filled tier rolls over at once, so 1000 points read as tier 21 at 0/50, not
  // tier 20 at 50/50.
  const struct {
    int points, tier;
    const char* text;
    float fill;
  } cases[] = {{0, 1, "0/50", 0}, {1000, 21, "0/50", 0}, {120, 3, "20/50", 0.4f}, {49, 1, "49/50", 0.98f}};
  for (const auto& c : cases) {
    const BattlePassShown shown = ShowBattlePass(c.points);
    EXPECT_EQ(shown.tier, c.tier) << c.points;
    EXPECT_EQ(shown.progress, c.text) << c.points;
    EXPECT_FLOAT_EQ(shown.fill, c.fill) << c.points;
  }
}

TEST(MenuRules, GatesOpenWithCampaignProgress) {
  EXPECT_FALSE(kTournamentGate.Open(9));
  EXPECT_TRUE(kTournamentGate.Open(10));
  EXPECT_FALSE(kTalentsGate.Open(4));
  EXPECT_TRUE(kTalentsGate.Open(5));
  // With both flags false the number must reach 2. The last flag opens it at 1, and the first one
  // shuts it even at 2.
  EXPECT_FALSE(PiggyBankOpen(1, false, false));
  EXPECT_TRUE(PiggyBankOpen(1, false, true));
  EXPECT_TRUE(PiggyBankOpen(2, false, false));
  EXPECT_FALSE(PiggyBankOpen(2, true, false));
}

TEST(MenuRules, LeavingAPausedFightGoesWhereItsKindBelongs) {
  // VERSUS without the tutorial flag leads to the chapter map, so this case shows that the flag is
  // decided before the mode.
  EXPECT_EQ(PauseExitOf(true, GameMode::VERSUS), PauseExit::TutorialMenu);
  EXPECT_EQ(PauseExitOf(false, GameMode::TOURNAMENT), PauseExit::TournamentLost);
  EXPECT_EQ(PauseExitOf(false, GameMode::VERSUS), PauseExit::ChapterMap);
  EXPECT_EQ(PauseExitOf(false, GameMode::BOSSMODE), PauseExit::ModeScreen);
  EXPECT_EQ(PauseExitOf(false, GameMode::ARCADE), PauseExit::ModeScreen);
}

/// A save with a win that its battle stored and its win screen never paid.
struct UnpaidWin : ::testing::Test {
  Install install;
  World world{install.disk, install.device};
  UnpaidWin() { world.Boot(); }
  void Cache(int level, int map, int dif, std::array<bool, 3> stars) {
    world.data.CacheLevelWin({.level = level, .map = map, .dif = dif, .isWin = true, .isStars = stars});
  }
};

TEST_F(UnpaidWin, TheLastLevelOfTheLastChapterStaysTheTargetAndIsMarkedCompleted) {
  DataManager& data = world.data;
  data.MapCurrent(9);
  // Levels and chapters count from 0, so level 14 of chapter 9 has no successor to move to.
  data.LevelCurrent(14);
  Cache(14, 9, 0, {true, true, true});
  CheckWinCache(data);
  EXPECT_EQ(data.MapCurrent(), 9);
  EXPECT_EQ(data.LevelCurrent(), 14);
  EXPECT_EQ(data.OnGetUnlockLevel(14, 0, 9), 1);
  EXPECT_TRUE(data.GetCompletedLevel(14, 0, 9));
  // Applying the win also takes it out of the cache, so a later check finds nothing left to pay.
  EXPECT_FALSE(data.GetCacheLevelWin().isWin);
}

TEST_F(UnpaidWin, AChaptersLastLevelMovesTheTargetToTheNextChapter) {
  DataManager& data = world.data;
  data.MapCurrent(3);
  data.LevelCurrent(14);
  Cache(14, 3, 0, {false, false, false});
  CheckWinCache(data);
  EXPECT_EQ(data.MapCurrent(), 4);
  EXPECT_EQ(data.LevelCurrent(), 0);
  EXPECT_EQ(data.OnGetUnlockLevel(0, 0, 4), 1);
}

TEST_F(UnpaidWin, OnlyStarsNotYetHeldCountAndTheTotalStopsAtFifteen) {
  DataManager& data = world.data;
  // The last argument is the star's index. Of the cached stars 0 and 2 only star 2 is new, which
  // takes the total from 3 to 4.
  data.SetStarLevel(2, 0, 0, 0);
  data.StarReward(3);
  Cache(2, 0, 0, {true, false, true});
  CheckWinCache(data);
  EXPECT_EQ(data.StarReward(), 4);  // star 0 was held already
  EXPECT_EQ(data.GetStarLevel(2, 0, 0, 2), 1);

  data.StarReward(15);
  Cache(5, 0, 0, {true, true, true});
  CheckWinCache(data);
  EXPECT_EQ(data.StarReward(), 15);
}

TEST_F(UnpaidWin, AHardWinMovesOnlyTheHardTarget) {
  DataManager& data = world.data;
  Cache(6, 2, 1, {false, false, false});
  CheckWinCache(data);
  EXPECT_EQ(data.MapHardCurrent(), 2);
  EXPECT_EQ(data.LevelHardCurrent(), 7);
  EXPECT_EQ(data.MapCurrent(), 0);
  EXPECT_EQ(data.LevelCurrent(), 0);
}

TEST_F(UnpaidWin, NoCacheChangesNothing) {
  DataManager& data = world.data;
  data.LevelCurrent(4);
  CheckWinCache(data);
  EXPECT_EQ(data.LevelCurrent(), 4);
  EXPECT_FALSE(data.GetCompletedLevel(4, 0, 0));
}

}  // namespace
}  // namespace skyrend::testing
