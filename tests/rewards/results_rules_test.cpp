#include <gtest/gtest.h>

#include <string>

#include "rewards/results/win_rules.h"

namespace skyrend {
namespace {

TEST(WinRules, TheMultiplierGrowsWithWinsWithoutOneAndIsTenOnAReplay) {
  const struct {
    bool firstWin;
    int wins;
    std::string label;
    int factor;
  } cases[] = {{true, 1, "X2", 2}, {true, 3, "X2", 2},    {true, 4, "X3", 3},
               {true, 9, "X3", 3}, {false, 1, "X10", 10}, {false, 5, "X10", 10}};
  for (const auto& c : cases) {
    CoinMultiplier offer = OfferedMultiplier(c.firstWin, c.wins);
    EXPECT_EQ(offer.label, c.label) << c.wins;
    EXPECT_EQ(offer.factor, c.factor) << c.wins;
  }
}

TEST(WinRules, TheSelectionMovesOnByDifficulty) {
  const struct {
    int dif, level, map;
    CampaignSpot next;
    bool toMap;
  } cases[] = {
      {0, 3, 2, {4, 2}, false},    // easy: the next level
      {0, 14, 2, {0, 3}, true},    // easy: the next chapter's first, by the chapter map
      {0, 14, 9, {14, 9}, true},   // the very last level: nowhere further
      {1, 3, 2, {4, 2}, false},    // hard: the next level
      {1, 14, 2, {14, 2}, true},   // hard: the chapter stays
      {1, 14, 9, {14, 9}, false},  // hard, last chapter: the same level again, through the pre-battle dialog
      {2, 5, 1, {5, 1}, false},    // other difficulties keep the selection
  };
  for (const auto& c : cases) {
    NextSelection next = SelectionAfterWin(c.dif, {c.level, c.map});
    EXPECT_EQ(next.spot, c.next) << c.dif << " " << c.level << " " << c.map;
    EXPECT_EQ(next.isBackToWorldMap, c.toMap) << c.dif << " " << c.level << " " << c.map;
  }
}

TEST(WinRules, TheFurthestPositionOnlyGrowsAndOnlyInItsOwnChapter) {
  const struct {
    CampaignSpot reached, selected, expected;
  } cases[] = {
      {{3, 2}, {4, 2}, {4, 2}},   // one further in the same chapter
      {{14, 2}, {0, 3}, {0, 3}},  // into the next chapter
      {{5, 2}, {3, 2}, {5, 2}},   // a replay leaves it alone
      {{3, 2}, {11, 0}, {3, 2}},  // an earlier chapter's late level is no progress
  };
  for (const auto& c : cases) EXPECT_EQ(ReachedAfterWin(c.reached, c.selected), c.expected);
}

TEST(WinRules, StarsAskForAFastFightAndMoreThanHalfTheHP) {
  using Stars = std::array<bool, 3>;
  EXPECT_EQ(WinStars(179.9f, false, 51, 100), (Stars{true, true, true}));
  EXPECT_EQ(WinStars(180.0f, false, 51, 100), (Stars{true, false, true}));
  EXPECT_EQ(WinStars(200.0f, true, 50, 100), (Stars{true, true, false}));  // the tutorial's time star is free
  EXPECT_EQ(WinStars(10.0f, false, 50, 101), (Stars{true, true, false}));  // half of 101 is 50
}

TEST(WinRules, SalePicksOpenTheirDialogsAndAnythingElseTheCarousel) {
  EXPECT_EQ(SaleOfferDialog(0), DialogIndex::PopupRemoveAds);
  EXPECT_EQ(SaleOfferDialog(1), DialogIndex::PopupPackMoney);
  EXPECT_EQ(SaleOfferDialog(2), DialogIndex::PackCombo);
  EXPECT_EQ(SaleOfferDialog(-1), DialogIndex::PackCombo);
}

TEST(WinRules, TheReviveShareReadsAsAWholePercentage) {
  EXPECT_EQ(RevivePercent(0), "30");
  EXPECT_EQ(RevivePercent(0.15f), "45");
  EXPECT_EQ(RevivePercent(0.25f), "55");
}

}  // namespace
}  // namespace skyrend
