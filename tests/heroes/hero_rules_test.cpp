/*
 * Checks the hero rules with literal input and exact answers, needing neither a store nor a scene.
 * Most tests call one rule with edge values: the last input that is refused beside the first that
 * passes, or the last level of a chapter beside the first of the next. FindHeroId is the one rule
 * here handed a random source, seeded so that a failure repeats. The last test sums the waits of a
 * whole roulette turn instead of watching it run.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "heroes/progression/hero_rules.h"

namespace skyrend {
namespace {

// A chapter holds 15 levels and both parts count from 1: 29 / 15 = 1 gives chapter 2, and 29 % 15
// = 14 gives level 15, hence "2.15".
TEST(HeroRules, RequirementLabelsReadChapterDotLevel) {
  const struct {
    int require;
    const char* label;
  } cases[] = {{0, "1.1"}, {14, "1.15"}, {15, "2.1"}, {19, "2.5"}, {29, "2.15"}, {30, "3.1"}};
  for (auto c : cases) EXPECT_EQ(RequirementLabel(c.require), c.label) << c.require;
}

TEST(HeroRules, AHeroStandsInOneSlotOnly) {
  // Slot 2 takes the hero of slot 1, which empties slot 1.
  EXPECT_EQ(SelectIntoSlot({4, 7, -1}, 2, 4), (TeamSlots{-1, 4, -1}));
  EXPECT_EQ(SelectIntoSlot({4, 7, -1}, 3, 9), (TeamSlots{4, 7, 9}));
  // Slots are numbered from 1 but stored from 0, and -1 is an empty slot. Hero 9 moves from slot 3
  // to slot 1, and hero 4, which stood there, leaves the team instead of swapping places.
  EXPECT_EQ(SelectIntoSlot({4, 7, 9}, 1, 9), (TeamSlots{9, 7, -1}));
}

TEST(HeroRules, FindHeroIdPrefersFreeUnlockedHeroesThenCheapWaysIn) {
  engine::Random random(5);
  const HeroChoice unlocked{true}, video{false, CurrencyType::ADS}, gem{false, CurrencyType::GEM},
      ticket{false, CurrencyType::TICKET_SPIN}, fragment{false, CurrencyType::FRAGMENT};
  // Heroes 0 and 1 are unlocked and sit in slots 1 and 3; for slot 2 the roster offers a video hero.
  std::vector<HeroChoice> heroes{unlocked, unlocked, gem, video, ticket};
  // Drawn twenty times, so that a wrong candidate picked only now and then would still show up.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(FindHeroId(heroes, {0, -1, 1}, 2, random), 3);
  // Slot 1's own hero stays a candidate for slot 1.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(FindHeroId(heroes, {0, -1, 1}, 1, random), 0);
  EXPECT_EQ(FindHeroId({unlocked, gem, ticket}, {0, -1, -1}, 2, random), 1);
  EXPECT_EQ(FindHeroId({unlocked, ticket}, {0, -1, -1}, 3, random), 1);
  // A fragment hero is not offered, so the answer falls back to hero 0 although it already stands
  // in slot 1.
  EXPECT_EQ(FindHeroId({unlocked, fragment}, {0, -1, -1}, 3, random), 0);
}

TEST(HeroRules, StonePricesAndRefusals) {
  EXPECT_EQ(StonePrice(3000, 0), 3000);
  EXPECT_EQ(StonePrice(3000, 6), 9000);
  // The tier is judged first: five stones and ample coins do not help when the tier is below 0 or,
  // like 6, has nothing above it to merge into.
  EXPECT_EQ(CheckMerge(-1, 5, 99999, 3000), StoneRefusal::ChooseSoul);
  EXPECT_EQ(CheckMerge(6, 5, 99999, 3000), StoneRefusal::ChooseSoul);
  EXPECT_EQ(CheckMerge(0, 1, 99999, 3000), StoneRefusal::NotEnoughSoul);
  EXPECT_EQ(CheckMerge(0, 2, 2999, 3000), StoneRefusal::NotEnoughCoins);
  EXPECT_EQ(CheckMerge(0, 2, 3000, 3000), StoneRefusal::None);
  EXPECT_EQ(CheckSplit(0, 5, 99999, 3000), StoneRefusal::ChooseSoul);
  EXPECT_EQ(CheckSplit(6, 0, 99999, 3000), StoneRefusal::NotEnoughSoul);
  // Splitting is priced at the tier being split: tier 6 costs 9000 by the price above, so 8999 is
  // one coin short.
  EXPECT_EQ(CheckSplit(6, 1, 8999, 3000), StoneRefusal::NotEnoughCoins);
  EXPECT_EQ(CheckSplit(6, 1, 9000, 3000), StoneRefusal::None);
  EXPECT_EQ(StoneTierRank(0), "C");
  EXPECT_EQ(StoneTierRank(6), "O");
}

TEST(HeroRules, TalentValuesShowAsTheirRowsWriteThem) {
  const struct {
    ETalent talent;
    float value;
    const char* shown;
  } cases[] = {
      {ETalent::STRENGTH, 150, "150"},         {ETalent::RECOVER, 0, "30%"},
      {ETalent::RECOVER, 0.025f, "32.5%"},     {ETalent::DMG_BOOSTER, 0.04f, "24%"},
      {ETalent::PATROL_EARNINGS, 0.1f, "10%"}, {ETalent::SKILL_SPECIAL, 0.5f, "4.5s"},
      {ETalent::SKILL_ULTIMATE, 1, "9s"},      {ETalent::POWER, 0.05f, "5%"},
  };
  for (auto c : cases) EXPECT_EQ(TalentShown(c.talent, c.value), c.shown) << static_cast<int>(c.talent);
}

TEST(HeroRules, PricesFollowTheRank) {
  EXPECT_EQ(RankUpGems(ERank::C), 800);
  EXPECT_EQ(RankUpVideos(ERank::D), 5);
  EXPECT_EQ(RankUpVideos(ERank::B), 25);
  EXPECT_EQ(ConvertGems(ERank::A), 400);
  EXPECT_EQ(ConvertGems(ERank::F), 0);
  EXPECT_EQ(FragmentOfferGems(ERank::S), 300);
  EXPECT_EQ(FragmentOfferKind(0), OfferKind::Video);
  EXPECT_EQ(FragmentOfferKind(2), OfferKind::Gems);
  EXPECT_EQ(FragmentOfferKind(5), OfferKind::Video);
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

// Covers the first, middle and last of the targets 0 to 8, since a farther target adds beats to
// the turn.
TEST(TalentRoulette, ATurnSlowsOntoItsTargetAndLastsAsLongAsTheBoardPromises) {
  for (int target : {0, 4, 8}) {
    const std::vector<RouletteBeat> beats = RouletteBeats({}, target);
    float seconds = 1;  // the result stays up a second before the board is free again
    for (const RouletteBeat& beat : beats) seconds += beat.wait;
    // Each step towards the target adds 0.12 s: target 4 takes 11.62 + 5 * 0.12 = 12.22 s, the
    // closing second included.
    EXPECT_NEAR(seconds, 11.62f + 0.12f * static_cast<float>(target + 1), 0.01f) << target;
    EXPECT_EQ(beats.back().lit, target);
    // Six beats follow the landing, so the seventh from the end must already light the target.
    EXPECT_EQ(beats[beats.size() - 7].lit, target);  // the slow lap ends on it before the blinks
  }
}

}  // namespace
}  // namespace skyrend
