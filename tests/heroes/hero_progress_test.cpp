/*
 * Checks how heroes are unlocked, levelled and ranked up through HeroProgress, by paying or by
 * counting videos. Each test builds a fresh world, often with a balance one below a price, and
 * reads the outcome from the returned value, the hero record, the balances and the store. Several
 * store keys are spelled out in full, so renaming one breaks these tests even if the logic still
 * holds.
 */
#include <gtest/gtest.h>

#include "hero_world.h"

namespace skyrend::testing {
namespace {

TEST(HeroUnlock, EachCurrencyChargesItsPriceOnceAndUnlocks) {
  HeroWorld heroes;
  heroes.data().AddDiamond(4500, "cheat");
  heroes.data().AddTicketSpin(12, "cheat");
  HeroProgress progress = heroes.Progress();
  EXPECT_EQ(progress.UnlockPrice(2).value, 4500);  // a B hero
  EXPECT_EQ(progress.Unlock(2, CurrencyType::GEM), Shortfall::None);
  EXPECT_EQ(heroes.data().diamond(), 0);
  EXPECT_TRUE(heroes.Record(2).getUnlocked());
  // A second tap finds the hero unlocked and charges nothing.
  heroes.data().AddDiamond(4500, "cheat");
  EXPECT_EQ(progress.Unlock(2, CurrencyType::GEM), Shortfall::AlreadyDone);
  EXPECT_EQ(heroes.data().diamond(), 4500);

  EXPECT_EQ(progress.Unlock(3, CurrencyType::TICKET_SPIN), Shortfall::None);
  EXPECT_EQ(heroes.data().ticket_spin(), 2);
  // Two unlocks went through, one by gems and one by tickets; the refused second tap is not
  // counted.
  EXPECT_EQ(heroes.data().GetDailyMission(8).number, 2);  // UNLOCK_HERO
}

TEST(HeroUnlock, ShortOfAnythingChangesNothing) {
  HeroWorld heroes;
  heroes.data().AddDiamond(4499, "cheat");
  heroes.data().AddTicketSpin(9, "cheat");
  heroes.data().AddFragment(2, 9, "cheat");
  // The snapshot is taken after the grants, so one comparison below covers all four refusals.
  const auto before = heroes.Balances();
  EXPECT_EQ(heroes.Progress().Unlock(2, CurrencyType::GEM), Shortfall::Gems);
  EXPECT_EQ(heroes.Progress().Unlock(3, CurrencyType::TICKET_SPIN), Shortfall::Tickets);
  // At position 19 the nine fragments are short as well, yet the answer is Progress, so the
  // position is checked first; at 20 the same nine give Fragments.
  EXPECT_EQ(heroes.Progress(19).Unlock(2, CurrencyType::FRAGMENT), Shortfall::Progress);
  EXPECT_EQ(heroes.Progress(20).Unlock(2, CurrencyType::FRAGMENT), Shortfall::Fragments);
  EXPECT_EQ(heroes.Balances(), before);
  EXPECT_FALSE(heroes.Record(2).getUnlocked());
  EXPECT_FALSE(heroes.Record(3).getUnlocked());

  heroes.data().AddFragment(2, 1, "cheat");
  EXPECT_EQ(heroes.Progress(20).Unlock(2, CurrencyType::FRAGMENT), Shortfall::None);
  EXPECT_EQ(heroes.data().GetFragment(2), 0);
}

TEST(HeroUnlock, VideosCountUntilTheTargetAndSurviveTheUnlock) {
  HeroWorld heroes;
  HeroProgress progress = heroes.Progress();
  EXPECT_EQ(progress.UnlockPrice(1).value, 1);  // D
  EXPECT_EQ(progress.UnlockPrice(4).value, 3);  // C
  EXPECT_TRUE(progress.CountUnlockVideo(1));
  EXPECT_FALSE(progress.CountUnlockVideo(4));
  EXPECT_FALSE(progress.CountUnlockVideo(4));
  EXPECT_FALSE(heroes.Record(4).getUnlocked());
  // True comes back only from the call that reaches the target of 3 and unlocks the hero; the
  // calls before and after it return false.
  EXPECT_TRUE(progress.CountUnlockVideo(4));
  EXPECT_TRUE(heroes.Record(4).getUnlocked());
  // A fourth video is never counted, and the count is kept.
  EXPECT_FALSE(progress.CountUnlockVideo(4));
  EXPECT_EQ(progress.UnlockVideos(4), 3);
  EXPECT_EQ(heroes.world.store.GetInt("com.qualdor.unlock.ads.hero4"), 3);
}

TEST(HeroLevelUp, PriceGrowsWithRankAndLevelAndNeedsProgress) {
  HeroWorld heroes;
  HeroProgress progress = heroes.Progress();
  heroes.Record(2).setUnlocked();
  EXPECT_EQ(progress.LevelUpPrice(2).value, 3000);  // B at level 0
  for (int i = 0; i < 4; ++i) heroes.Record(2).AddLevel();
  EXPECT_EQ(progress.LevelUpPrice(2).value, 5000);  // 3000 + 500 x 4
  heroes.data().AddZeni(4999, "cheat");
  EXPECT_EQ(progress.LevelUp(2), Shortfall::Coins);
  heroes.data().AddZeni(1, "cheat");
  // The coins suffice here, 5000 for a price of 5000, so the position alone causes the refusal,
  // and nothing is charged.
  EXPECT_EQ(heroes.Progress(1).LevelUp(2), Shortfall::Progress);  // level 4's step asks for position 2
  EXPECT_EQ(heroes.data().zeni(), 5000);
  EXPECT_EQ(progress.LevelUp(2), Shortfall::None);
  EXPECT_EQ(heroes.data().zeni(), 0);
  EXPECT_EQ(heroes.Record(2).getLevel(), 5);
  // No coins are left, so getting AlreadyDone instead of Coins shows that the lock is checked
  // before the price.
  EXPECT_EQ(progress.LevelUp(1), Shortfall::AlreadyDone);  // locked heroes have no level-up
}

TEST(HeroLevelUp, FeaturesReachedByALevelUpAreFlaggedForTheirPopup) {
  HeroWorld heroes;
  heroes.data().AddZeni(100000, "cheat");
  HeroProgress progress = heroes.Progress();
  // Hero 0 levels up without a call to setUnlocked, so it starts out unlocked. ASSERT ends the
  // test if a step is refused, since the flags below depend on the level reached.
  ASSERT_EQ(progress.LevelUp(0), Shortfall::None);  // shown level 2
  EXPECT_EQ(heroes.world.store.GetInt(HeroProgress::FeatureKey(0, 0)), 0);
  ASSERT_EQ(progress.LevelUp(0), Shortfall::None);  // shown level 3 reaches features 0 and 1
  EXPECT_EQ(heroes.world.store.GetInt("first.unlock.hero_0.feature_0"), 1);
  EXPECT_EQ(heroes.world.store.GetInt("first.unlock.hero_0.feature_1"), 1);
  EXPECT_EQ(heroes.world.store.GetInt("first.unlock.hero_0.feature_2"), 0);
}

TEST(HeroRankUp, GemsAreLookedAtBeforeFragments) {
  HeroWorld heroes;
  heroes.Record(4).setUnlocked();  // rank C: 20 fragments after one rank-up, 800 gems
  heroes.Record(4).OnUpRank();
  ASSERT_EQ(heroes.Record(4).getRank(), ERank::B);
  HeroProgress progress = heroes.Progress();
  heroes.data().AddFragment(4, 20, "cheat");
  heroes.data().AddDiamond(1199, "cheat");
  EXPECT_EQ(progress.RankUpByGems(4), Shortfall::Gems);  // B: 1200 gems
  heroes.data().AddDiamond(1, "cheat");
  heroes.data().AddFragment(4, -1, "cheat");
  EXPECT_EQ(progress.RankUpByGems(4), Shortfall::Fragments);
  heroes.data().AddFragment(4, 1, "cheat");
  EXPECT_EQ(progress.RankUpByGems(4), Shortfall::None);
  EXPECT_EQ(heroes.data().diamond(), 0);
  EXPECT_EQ(heroes.data().GetFragment(4), 0);
  EXPECT_EQ(heroes.Record(4).getRank_Upped(), 2);
  // Both balances are zero by now, so AlreadyDone shows that the remaining rank-ups are checked
  // before the price.
  EXPECT_EQ(progress.RankUpByGems(4), Shortfall::AlreadyDone);  // no rank-ups left
}

TEST(HeroRankUp, TheVideoCountOfARankEvolvesAtItsTargetAndTheNextRankStartsAfresh) {
  HeroWorld heroes;
  heroes.Record(2).setUnlocked();  // rank B: 25 videos
  HeroProgress progress = heroes.Progress();
  for (int i = 0; i < 24; ++i) EXPECT_FALSE(progress.CountRankUpVideo(2));
  EXPECT_TRUE(progress.CountRankUpVideo(2));
  EXPECT_EQ(heroes.world.store.GetInt("hero2.B"), 25);
  EXPECT_EQ(heroes.Record(2).getRank(), ERank::A);
  // The count is kept per rank: hero2.B still holds its 25, while the hero, now A, is counted
  // under hero2.A, which starts at 0.
  EXPECT_EQ(progress.RankUpVideosWatched(2), 0);
  // A count already past its target (a target lowered by an update) evolves at the next video.
  heroes.world.store.SetInt("hero2.A", 40);
  // Counting goes on from 40, so the target must be tested with "at least"; a test for equality
  // would never match again.
  EXPECT_TRUE(progress.CountRankUpVideo(2));
  EXPECT_EQ(heroes.Record(2).getRank_Upped(), 2);
}

}  // namespace
}  // namespace skyrend::testing
