/*
 * Checks trading a fragment of one hero for another's, the daily allowance of video conversions,
 * and merging and splitting stones. The priced tests grant slightly too little, expect a refusal,
 * top up what was missing, then read the balances from the same data the exchange works on.
 */
#include <gtest/gtest.h>

#include "hero_world.h"
#include "heroes/progression/fragment_exchange.h"

namespace skyrend::testing {
namespace {

TEST(FragmentConversion, GemsPayByTheTargetsRankAndOneFragmentMoves) {
  HeroWorld heroes;
  FragmentExchange exchange(heroes.data(), heroes.catalogue);
  // The exchange already exists when the rank changes, so its price has to follow the hero's
  // current rank, not one read at construction.
  heroes.Record(2).OnUpRank();  // B becomes A: 400 gems
  EXPECT_EQ(exchange.ConvertPrice(2), 400);
  heroes.data().AddFragment(0, 1, "cheat");
  heroes.data().AddDiamond(399, "cheat");
  EXPECT_EQ(exchange.Convert(0, 2, false), Shortfall::Gems);
  heroes.data().AddDiamond(1, "cheat");
  EXPECT_EQ(exchange.Convert(1, 2, false), Shortfall::Fragments);  // hero 1 holds none
  EXPECT_EQ(heroes.data().diamond(), 400);
  EXPECT_EQ(exchange.Convert(0, 2, false), Shortfall::None);
  EXPECT_EQ(heroes.data().diamond(), 0);
  EXPECT_EQ(heroes.data().GetFragment(0), 0);
  EXPECT_EQ(heroes.data().GetFragment(2), 0);  // the reward dialog pays the new one
  EXPECT_EQ(exchange.Convert(0, 0, true), Shortfall::NoSuchHero);
}

TEST(FragmentConversion, FiveVideoConversionsADay) {
  HeroWorld heroes;
  FragmentExchange exchange(heroes.data(), heroes.catalogue);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(exchange.TakeVideoConversion());
  EXPECT_FALSE(exchange.TakeVideoConversion());
  // The refused sixth call must not push the counter below zero; the default of -1 tells a missing
  // key from a stored 0.
  EXPECT_EQ(heroes.world.store.GetInt("com.zimrak.3vs3.video.convert", -1), 0);
}

TEST(StoneExchange, MergeAndSplitTakeCoinsAndStonesOrNothing) {
  HeroWorld heroes;
  FragmentExchange exchange(heroes.data(), heroes.catalogue);
  DataManager& data = heroes.data();
  data.EarnStone(0, 3, "cheat");
  data.AddZeni(2999, "cheat");
  EXPECT_EQ(exchange.Merge(0), StoneRefusal::NotEnoughCoins);
  data.AddZeni(1, "cheat");
  EXPECT_EQ(exchange.Merge(0), StoneRefusal::None);
  EXPECT_EQ(data.GetStone(0), 1);
  EXPECT_EQ(data.zeni(), 0);
  // One stone and no coins are left, and the answer names the stones, so they are checked before
  // the coins.
  EXPECT_EQ(exchange.Merge(0), StoneRefusal::NotEnoughSoul);

  data.EarnStone(6, 1, "cheat");
  data.AddZeni(9000, "cheat");
  EXPECT_EQ(exchange.Merge(6), StoneRefusal::ChooseSoul);
  // The split needs the full 9000 coins, so it also shows that the refused merge charged nothing.
  EXPECT_EQ(exchange.Split(6), StoneRefusal::None);
  EXPECT_EQ(data.GetStone(6), 0);
  EXPECT_EQ(data.zeni(), 0);
  EXPECT_EQ(exchange.Split(0), StoneRefusal::ChooseSoul);
  EXPECT_EQ(data.GetStone(0), 1);
}

}  // namespace
}  // namespace skyrend::testing
