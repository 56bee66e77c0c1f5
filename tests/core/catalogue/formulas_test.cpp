/*
 * Pins the numbers behind hero and opponent stats: health, damage, ki, speed, feature bonuses and
 * talent values. Hero tests build a HeroFixture, write levels and rank-ups straight into its
 * store, set talents, and then ask the catalogue's records for results. Opponent tests pass an
 * OpponentScaling instead, which describes the campaign position or the tournament round. Expected
 * values are worked out by hand, so a change of balance shows up here as a failed number.
 */
#include <gtest/gtest.h>

#include "hero_fixture.h"

namespace skyrend {
namespace {

using Option = HeroDataRecord::Option;

TEST(HeroFormulas, GrowthByLevel) {
  EXPECT_FLOAT_EQ(Grow(100, 0), 100);
  EXPECT_FLOAT_EQ(Grow(100, 10), 300);
  EXPECT_NEAR(Grow(1000, 29), 12310, 0.01);
}

TEST(HeroFormulas, MaxHPCountsRankUpsAndStrength) {
  HeroFixture f;
  EXPECT_EQ(f.Hero(0).getMaxHP(0), 1000);
  EXPECT_EQ(f.Hero(0).getMaxHP_NextRank(0), 1500);
  // The record's saveKey already ends in a dot and this key adds another, hence the two dots. One
  // rank-up adds 500, half of the base; the talent below then adds a flat 50.
  f.store.SetInt("hero0..rankuped", 1);
  EXPECT_EQ(f.Hero(0).getMaxHP(0), 1500);
  f.SetTalent(ETalent::STRENGTH, 50);
  EXPECT_EQ(f.Hero(0).getMaxHP(0), 1550);
}

TEST(HeroFormulas, DamageCountsRankUpsAndPower) {
  HeroFixture f;
  HitData hit{.dame = 100};
  f.store.SetInt("hero0..rankuped", 2);
  f.SetTalent(ETalent::POWER, 0.1f);
  EXPECT_EQ(hit.getDamage(0, f.Record(0)), 170);  // 100 + 2 x 30 + 10
  // Raises the limit so that there is a third rank-up to preview: 170 + 30 = 200.
  f.Hero(0).heroDataRecord.MaxRank_CanUp = 3;
  EXPECT_EQ(hit.getDamage_NextRank(0, f.Record(0)), 200);
  f.Hero(0).hitDataList = {hit, HitData{.dame = 10}};
  // The second hit scales by its own base: 10 + 2 x 3 + 1 = 17.
  EXPECT_EQ(f.Hero(0).totalDamage(0), 170 + 17);
}

TEST(HeroFormulas, KiAndSpeed) {
  HeroFixture f;
  f.store.SetInt("hero0.unlock", 1);
  // The fraction is cut off, so 20.7 adds 20. In the tutorial a flat 300 replaces the whole sum.
  f.SetTalent(ETalent::ENERGY, 20.7f);
  EXPECT_FLOAT_EQ(f.Hero(0).getMaxKI(), 150 + 20);
  f.tutorial = true;
  EXPECT_FLOAT_EQ(f.Hero(0).getMaxKI(), 300);
  f.tutorial = false;
  EXPECT_FLOAT_EQ(f.Hero(0).getMoveSpeed_X(10), 220);
  EXPECT_FLOAT_EQ(f.Hero(0).getMoveSpeed_Y(10), 165);
  // The length of the speed vector: the square root of 220² + 165² is 275.
  EXPECT_EQ(f.Hero(0).totalMoveSpeed(10), 275);
}

TEST(FeatureBonus, StopsAtTheFirstFeatureAboveTheShownLevel) {
  HeroFixture f;
  f.Record(0).feature_atlevel = {{.idOption = Option::HP, .percent = 0.1f, .Level_Require = 1},
                                 {.idOption = Option::HP, .percent = 0.2f, .Level_Require = 5},
                                 {.idOption = Option::HP, .percent = 0.5f, .Level_Require = 3}};
  // The walk ends at the entry that requires 5, so the third does not count although its 3 is
  // reached: 100 x 0.1 = 10. One level later all three count: 10 + 20 + 50 = 80.
  f.store.SetInt("hero0.level", 3);  // shown as 4
  EXPECT_FLOAT_EQ(GetValueBonus(f.catalogue, f.Record(0), 100, Option::HP), 10);
  f.store.SetInt("hero0.level", 4);
  EXPECT_FLOAT_EQ(GetValueBonus(f.catalogue, f.Record(0), 100, Option::HP), 80);
}

TEST(FeatureBonus, ASharedFeatureOfALockedHeroHelpsEveryone) {
  HeroFixture f;
  f.Record(1).feature_atlevel = {
      {.idOption = Option::Damge, .percent = 0.05f, .isAllHeroes = true, .Level_Require = 1}};
  EXPECT_FALSE(f.Record(1).getUnlocked());
  EXPECT_FLOAT_EQ(GetValueBonus(f.catalogue, f.Record(0), 200, Option::Damge), 10);
  EXPECT_FLOAT_EQ(GetValueBonus(f.catalogue, f.Record(0), 200, Option::HP), 0);
}

TEST(OpponentFormulas, CampaignOpponentsGrowWithPosition) {
  HeroFixture f;
  const CharacterInfo& npc = f.Hero(0);
  const struct {
    int map, level;
    bool boss, hard, tutorial;
    int hp;
    float ki;
  } cases[] = {
      {0, 1, false, false, false, 100, 150},   {0, 1, false, false, true, 200, 150},
      {1, 4, true, false, false, 5750, 200},   {1, 4, true, true, false, 11500, 200},
      {0, 2, false, false, false, 1300, 150},  {5, 0, false, false, false, 12250, 400},
      {9, 0, false, false, false, 21250, 400},
  };
  // A position is map x 15 + level, so map 1, level 4 is 19. Ordinary health is 1000 + 150 x
  // position (map 5: 1000 + 150 x 75 = 12250), the boss at 19 has 1000 + 250 x 19 = 5750, and hard
  // doubles that. The very first level has its own low values. Ki gains 50 a map and stops at 400.
  for (const auto& c : cases) {
    OpponentScaling s{
        .levelSelected = c.level, .mapSelected = c.map, .boss = c.boss, .hard = c.hard, .tutorial = c.tutorial};
    EXPECT_EQ(npc.getMaxHP_NPC(s), c.hp) << c.map << "/" << c.level;
    EXPECT_FLOAT_EQ(npc.getMaxKI_NPC(s), c.ki);
  }
  OpponentScaling hard{.levelSelected = 4, .mapSelected = 1, .boss = true, .hard = true};
  HitData hit{.dame = 100};
  EXPECT_EQ(hit.getDamage_NPC(hard), 5 * (100 + 475));
  EXPECT_FLOAT_EQ(npc.getMoveSpeed_X_NPC(hard), 200 + 200 * 19 * 0.02f);
}

TEST(OpponentFormulas, TournamentOpponentsMirrorTheHumanSide) {
  HeroFixture f;
  HitData hit{.dame = 100};
  const struct {
    int round, hp, damage;
    float ki, x, y;
  } cases[] = {
      {0, 1500, 100, 150, 200, 150}, {1, 2000, 150, 200, 250, 200}, {2, 2500, 200, 250, 300, 250},
      {3, 3000, 300, 300, 350, 300}, {4, 1000, 100, 350, 400, 350},
  };
  // Health is the human's 1000 times 1.5, 2, 2.5 and 3 in rounds 0 to 3. Round 4 has no such
  // factor and drops to the plain 1000 and 100, while ki and speed still gain 50 a round.
  for (const auto& c : cases) {
    OpponentScaling s{
        .tournament = true, .round = c.round, .humanMaxHP = 1000, .humanLevel = 0, .leaderRecord = &f.Record(0)};
    EXPECT_EQ(f.Hero(1).getMaxHP_NPC(s), c.hp) << c.round;
    EXPECT_EQ(hit.getDamage_NPC(s), c.damage) << c.round;
    EXPECT_FLOAT_EQ(f.Hero(1).getMaxKI_NPC(s), c.ki);
    EXPECT_FLOAT_EQ(f.Hero(1).getMoveSpeed_X_NPC(s), c.x);
    EXPECT_FLOAT_EQ(f.Hero(1).getMoveSpeed_Y_NPC(s), c.y);
  }
}

TEST(Talents, ValuesPricesAndLimits) {
  ConfigTalentData talents{.upgradeCoinBase = 1000, .upCoinRate = 0.5f};
  talents.talentDatas = {{.talent = ETalent::POWER, .values = {0.01f, 0.02f, 0.03f}}, {.talent = ETalent::ENERGY}};
  // 1000 x (1 + 3 x 0.5) = 2500.
  EXPECT_EQ(talents.UpgradeCoin(3), 2500);
  EXPECT_FLOAT_EQ(talents.GetTalentValue(ETalent::POWER, -1), 0);
  EXPECT_FLOAT_EQ(talents.GetTalentValue(ETalent::POWER, 3), 0);
  EXPECT_FLOAT_EQ(talents.GetTalentValue(ETalent::POWER, 1), 0.02f);
  EXPECT_FLOAT_EQ(talents.GetTalentValue(ETalent::STRENGTH, 0), 0);
  EXPECT_FLOAT_EQ(talents.GetTalentMax(ETalent::POWER), 0.03f);
  EXPECT_FLOAT_EQ(talents.GetTalentMax(ETalent::ENERGY), 0);
  // Levels are indexes into values, so three values make 2 the highest level, and -1 stands for no
  // level yet.
  EXPECT_EQ(talents.GetTalentMaxLevel(ETalent::POWER), 2);
  EXPECT_EQ(talents.GetTalentMaxLevel(ETalent::STRENGTH), 0);
  EXPECT_TRUE(talents.IsTalentMaxLevel(ETalent::POWER, 2));
  EXPECT_FALSE(talents.IsTalentMaxLevel(ETalent::POWER, 1));
  EXPECT_EQ(talents.MaxTalentsUpgrade(), 3);
}

}  // namespace
}  // namespace skyrend
