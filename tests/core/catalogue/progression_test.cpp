/*
 * Checks what a hero's saved state means: unlocking, level, rank-ups, the caps that follow from
 * them, and the prices and random picks built on top. Tests write raw integers into the fixture's
 * store, including values out of range, and read them back through HeroDataRecord,
 * ConfigUpgradeHeroRecord or the catalogue. Saved values are bounded when read, and three states
 * change the answers: locked, unlocked and in the tutorial. Several tests go on from the state
 * their earlier steps left, so the order of their lines matters.
 */
#include <gtest/gtest.h>

#include "hero_fixture.h"

namespace skyrend {
namespace {

TEST(HeroProgression, UnlockFollowsTheStoreOverTheDefault) {
  HeroFixture f;
  HeroDataRecord& hero = f.Record(0);
  EXPECT_FALSE(hero.getUnlocked());
  hero.isUnockDefault = true;
  EXPECT_TRUE(hero.getUnlocked());
  // A stored 0 is an answer, not a gap: it wins over the default unlock.
  f.store.SetInt("hero0.unlock", 0);
  EXPECT_FALSE(hero.getUnlocked());
  hero.setUnlocked();
  EXPECT_EQ(f.store.GetInt("hero0.unlock"), 1);
}

TEST(HeroProgression, RankUpsAreCappedOnReadAndWrite) {
  HeroFixture f;
  HeroDataRecord& hero = f.Record(0);
  std::vector<int> raised;
  auto connection = f.catalogue.OnRankUpped.Connect([&](int count) { raised.push_back(count); });
  f.store.SetInt("hero0..rankuped", 7);
  EXPECT_EQ(hero.getRank_Upped(), 2);
  // At the cap the count stays 2, yet OnRankUpped still fires, so a listener cannot take the
  // signal as proof of a rise. From -3 the count is read as 0 and goes up to 1, hence {2, 1}.
  hero.OnUpRank();
  EXPECT_EQ(f.store.GetInt("hero0..rankuped"), 2);
  f.store.SetInt("hero0..rankuped", -3);
  EXPECT_EQ(hero.getRank_Upped(), 0);
  hero.OnUpRank();
  EXPECT_EQ(hero.getRank(), ERank::B);
  EXPECT_EQ(raised, (std::vector<int>{2, 1}));
}

TEST(HeroProgression, LockedHeroesUseTheirFirstRankTables) {
  HeroFixture f;
  HeroDataRecord& hero = f.Record(0);
  // A rank-up is stored but the hero is locked, so ki stays at the first 150. Unlocking makes the
  // rank-up count, which raises ki to 200 and lowers the level cap from 50 to 40.
  f.store.SetInt("hero0..rankuped", 1);
  EXPECT_EQ(hero.getMaxLevel_RankCurrent(), 50);
  EXPECT_EQ(hero.GetKI_RankCurrent(), 150);
  hero.setUnlocked();
  EXPECT_EQ(hero.getMaxLevel_RankCurrent(), 40);
  EXPECT_EQ(hero.GetKI_RankCurrent(), 200);
  hero.rankup.MAX_KI = {150, 200};
  EXPECT_EQ(hero.GetKI_RankNext(), 200);  // the last entry, not past it
}

TEST(HeroProgression, TutorialFightsAtTheTutorialLevelWithTheFirstCard) {
  HeroFixture f;
  HeroDataRecord& hero = f.Record(0);
  hero.setUnlocked();
  f.store.SetInt("hero0.level", 7);
  f.store.SetInt("hero0..rankuped", 2);
  EXPECT_EQ(hero.getLevel(), 7);
  EXPECT_EQ(hero.getSprite2(true), "card2");
  // The tutorial replaces the level with 20 and gives the first card for getSprite2(true);
  // getSprite2(false) goes on showing the saved rank.
  f.tutorial = true;
  EXPECT_EQ(hero.getLevel(), 20);
  EXPECT_EQ(hero.getSprite2(true), "card0");
  EXPECT_EQ(hero.getSprite2(false), "card2");
  EXPECT_FALSE(hero.OnGetAvatarRankNext().has_value());
  {
    // Works by scope: while owned lives, the getters answer from the save, and the tutorial values
    // are back once the block closes.
    ConfigHeroData::AsOwned owned(f.catalogue);  // what a screen shows the player during that fight
    EXPECT_EQ(hero.getLevel(), 7);
    EXPECT_EQ(hero.getSprite2(true), "card2");
  }
  EXPECT_EQ(hero.getLevel(), 20);
}

TEST(HeroProgression, TheOwnedLevelCapIsTheFormsAlsoWhileLocked) {
  HeroFixture f;
  HeroDataRecord& hero = f.Record(0);
  EXPECT_EQ(hero.getMaxLevel_RankCurrent(), 50);
  // Unlike getMaxLevel_RankCurrent(), this cap follows the stored rank-ups even for a locked hero:
  // 30 with none, 40 with one.
  EXPECT_EQ(hero.OwnLevelCap(), 30);
  f.store.SetInt("hero0..rankuped", 1);
  EXPECT_EQ(hero.OwnLevelCap(), 40);
}

TEST(HeroProgression, StoneKindAndUnlockWeight) {
  HeroFixture f;
  HeroDataRecord& hero = f.Record(0);
  hero.ranks = {ERank::D, ERank::C, ERank::B};
  EXPECT_EQ(hero.IDStoneRequire(), 0);
  hero.OnUpRank();
  EXPECT_EQ(hero.IDStoneRequire(), 1);
  // The key ends in the name HERO0 followed by 1, not in a hero called HERO01.
  EXPECT_EQ(hero.strKeyVideoCount(), "com.vospel.rankup.HERO01");
  const struct {
    std::vector<ERank> ranks;
    int weight;
  } cases[] = {{{ERank::D, ERank::B}, 4},
               {{ERank::F, ERank::C}, 8},
               {{ERank::B, ERank::S}, 4},
               {{ERank::A, ERank::SS}, 5},
               {{ERank::F, ERank::F}, 16}};
  // The rank-up from above still stands, so the second rank of a case is the current one. F first
  // gives 8 with C behind it and 16 with F behind it.
  for (const auto& c : cases) {
    hero.ranks = c.ranks;
    EXPECT_EQ(hero.randomRate(), c.weight);
  }
}

TEST(HeroPrices, UnlockPriceFollowsCurrencyAndRank) {
  HeroFixture f;
  ConfigUpgradeHeroRecord prices;
  const struct {
    CurrencyType currency;
    ERank rank;
    int authored, value;
  } cases[] = {
      {CurrencyType::GEM, ERank::A, 0, 6000},    {CurrencyType::GEM, ERank::F, 0, 0},
      {CurrencyType::ADS, ERank::D, 0, 1},       {CurrencyType::DIRECT_ADS, ERank::C, 0, 3},
      {CurrencyType::FRAGMENT, ERank::B, 0, 50}, {CurrencyType::TICKET_SPIN, ERank::B, 0, 10},
      {CurrencyType::ZENIE, ERank::B, 777, 777},
  };
  for (const auto& c : cases) {
    // An authored price of 0 is filled in from currency and rank, while the authored 777 comes
    // back unchanged.
    f.Hero(0).gem_unlock = {.value = c.authored, .currencyType = c.currency};
    f.Record(0).ranks = {c.rank};
    EXPECT_EQ(prices.GetGemUnlock(f.catalogue, 0)->value, c.value);
  }
  EXPECT_EQ(prices.GetFragmentUnlock(f.catalogue, 0)->value, 10);
  // The fixture holds heroes 0 and 1, so id 2 has no price.
  EXPECT_EQ(prices.GetGemUnlock(f.catalogue, 2), nullptr);
}

TEST(HeroPrices, LevelUpPriceIsWrittenIntoTheSharedStep) {
  HeroFixture f;
  ConfigUpgradeHeroRecord prices;
  // The stored level is the index of the step, so ten steps serve levels 0 to 9 and level 10 gives
  // a null pointer.
  prices.upgradeCosts.assign(10, CostUpgrade{.cost = {{.LevelRequire = 2}}});
  const struct {
    ERank rank;
    int level, coins;
  } cases[] = {{ERank::C, 5, 4000}, {ERank::F, 0, 0}, {ERank::F, 3, 600}};
  for (const auto& c : cases) {
    f.Record(0).ranks = {c.rank};
    f.store.SetInt("hero0.level", c.level);
    EXPECT_EQ(prices.GetCostUpgrade(f.catalogue, 0)->GetCoin().value, c.coins);
  }
  // Both heroes share the step of their level: a kept price changes with the next call, its copy does not.
  f.Record(1).ranks = {ERank::A};
  f.store.SetInt("hero1.level", 3);
  // Hero 0 still has rank F and level 3 from the last case, the same step as hero 1.
  CostUpgrade* kept = prices.GetCostUpgrade(f.catalogue, 0);
  Cost copy = kept->GetCoin();
  prices.GetCostUpgrade(f.catalogue, 1);
  EXPECT_EQ(copy.value, 600);
  EXPECT_EQ(kept->cost[0].value, 4000 + 600 * 3);
  EXPECT_EQ(kept->LevelRequire(), 2);
  f.store.SetInt("hero0.level", 10);
  EXPECT_EQ(prices.GetCostUpgrade(f.catalogue, 0), nullptr);
}

TEST(HeroCatalogue, RankPickersDrawOnlyWithinTheirRanks) {
  HeroFixture f(3);
  f.Record(0).ranks = {ERank::F, ERank::D, ERank::C};
  f.Record(1).ranks = {ERank::B, ERank::A, ERank::AA};
  f.Record(2).ranks = {ERank::S, ERank::SS, ERank::O};
  EXPECT_EQ(f.catalogue.ListHeroRank().size(), 9u);
  // The picks are random, so many draws are checked against bounds: at most 3 for the first
  // picker, 3 - 2 to 3 + 2 for the second.
  for (int draw = 0; draw < 60; ++draw) {
    auto up = f.catalogue.GetRandomHeroRankUp(3, 0);
    EXPECT_LE(up.heroRank, 3);
    auto near = f.catalogue.GetRandomHeroRank(3, 2);
    EXPECT_GE(near.heroRank, 1);
    EXPECT_LE(near.heroRank, 5);
  }
  // No hero has a rank near 20, so the fallback pair comes back.
  EXPECT_EQ(f.catalogue.GetRandomHeroRank(20, 1), HeroRank(0, 0));
  EXPECT_EQ(f.catalogue.GetSpriteHero({1, static_cast<int>(ERank::AA)}), "card2");
  // Hero 1 has no rank O, so its first card is used; AA is its third rank and gives the third
  // card.
  EXPECT_EQ(f.catalogue.GetSpriteHero({1, static_cast<int>(ERank::O)}), "card0");
}

}  // namespace
}  // namespace skyrend
