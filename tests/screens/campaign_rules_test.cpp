/*
 * Pins down the campaign's rules as plain functions: which chapters and levels are open, where the
 * marker and the lit road stop, which star rewards open, and what fights and boosts cost.
 * Progress, level flags and reward cells are built by hand and passed in, so nothing here needs a
 * running engine.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/records/save_records.h"
#include "core/tables/mission_tables.h"
#include "screens/campaign/campaign_rules.h"

namespace skyrend::campaign {
namespace {

TEST(CampaignRules, HardOpensAChapterOnlyOnceTheNextOneIsReachedOnNormal) {
  const Progress reached3{.mapCurrent = 3, .mapHardCurrent = 5};  // a hard target beyond what normal allows
  const struct {
    int dif, chapter;
    bool locked;
  } cases[] = {
      {0, 0, false}, {0, 3, false}, {0, 4, true},  // normal: open up to the chapter reached
      {1, 0, false}, {1, 2, false}, {1, 3, true},  // hard: only the chapters already passed
  };
  for (auto c : cases)
    EXPECT_EQ(IsChapterLocked(c.dif, c.chapter, c.chapter, reached3), c.locked) << c.dif << c.chapter;
  EXPECT_TRUE(IsChapterLocked(1, 0, 0, Progress{}));
}

TEST(CampaignRules, TheSelectionMovesToTheTargetFirstOnAChangeOfDifficultyOrOffAClosedChapter) {
  // The first argument is the chapter now selected, -1 for none yet; the next two are the
  // difficulties compared, and the flag says the chapter is closed.
  EXPECT_TRUE(MovesSelection(-1, 0, 0, false));
  EXPECT_TRUE(MovesSelection(2, 0, 1, false));
  EXPECT_TRUE(MovesSelection(2, 1, 1, true));
  EXPECT_FALSE(MovesSelection(2, 0, 0, false));
}

TEST(CampaignRules, TheMarkerStandsOnTheFirstOpenLevelNotYetWon) {
  std::array<bool, kLevels> unlocked{}, completed{};
  unlocked[0] = true;
  EXPECT_EQ(NextLevelToPlay(unlocked, completed), 0);
  // Each win also opens the level after it: levels 0 to 2 end up won and 0 to 3 open.
  for (int level = 0; level < 3; ++level) completed[level] = unlocked[level + 1] = true;
  EXPECT_EQ(NextLevelToPlay(unlocked, completed), 3);
  completed[3] = true;
  EXPECT_EQ(NextLevelToPlay(unlocked, completed), std::nullopt);  // every open level won: no marker
}

TEST(CampaignRules, TheLitRoadRunsFromTheFirstNodeToTheFirstLevelNotWon) {
  std::array<bool, kLevels> completed{};
  // Zero points, not one: a line needs two ends, so the first win jumps straight to 2.
  EXPECT_EQ(LitPathPoints(completed), 0);
  completed[0] = true;
  EXPECT_EQ(LitPathPoints(completed), 2);
  completed[1] = completed[2] = true;
  EXPECT_EQ(LitPathPoints(completed), 4);  // levels 0..2 won: nodes 0..3
  completed.fill(true);
  // The last level has no node after it, so the count stops here instead of going one further.
  EXPECT_EQ(LitPathPoints(completed), kLevels);
}

TEST(CampaignRules, StarsOpenEachStepOfTheTrackOnce) {
  const reward track[] = {{.starUnlock = 10}, {.starUnlock = 20}, {.starUnlock = 30}};
  std::array<RewardStarNote, 3> cells{};
  // The threshold is inclusive: 20 stars open the step priced at 20.
  EXPECT_EQ(NewlyOpenedSteps(20, track, cells), (std::vector<int>{0, 1}));
  cells[0].isUnlock = cells[1].isUnlock = true;
  EXPECT_TRUE(NewlyOpenedSteps(20, track, cells).empty());
  // An empty track opens nothing, though there are cells and plenty of stars.
  EXPECT_TRUE(NewlyOpenedSteps(90, {}, cells).empty());
}

TEST(CampaignRules, PricesAndCosts) {
  EXPECT_EQ(BoosterGemPrice(0), 50);
  // 50 + 9 × 10.
  EXPECT_EQ(BoosterGemPrice(9), 140);
  EXPECT_EQ(LifeSpend(GameMode::VERSUS, 0), 5);
  EXPECT_EQ(LifeSpend(GameMode::VERSUS, 1), 7);
  EXPECT_EQ(LifeSpend(GameMode::BOSSMODE, 1), 20);
  EXPECT_EQ(PercentText(DamageBoostPercent(0)), "20");
  EXPECT_EQ(PercentText(HpBoostPercent(0.05f)), "35");  // 35.000004 in single precision reads as 35
  EXPECT_EQ(PercentText(12.5f), "12.5");
}

}  // namespace
}  // namespace skyrend::campaign
