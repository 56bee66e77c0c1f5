/*
 * Computes HP, KI, speed and damage, with one set of formulas for the player's heroes and one for
 * opponents. The player side grows a base value by level, then adds rank-ups, feature bonuses and
 * talents taken from the HeroDataRecord. The opponent side depends on OpponentScaling: campaign
 * figures follow the map position, tournament figures the round and, for HP and damage, the human
 * side. The work is done in single precision and cut to whole numbers at set points, so moving a
 * Trunc or regrouping a sum can change results.
 */
#include "core/catalogue/character_info.h"

#include <cmath>

#include "engine/core/log.h"

namespace skyrend {
namespace {
using Option = HeroDataRecord::Option;

// Cuts towards zero instead of rounding: 399.9 becomes 399.
int Trunc(float value) { return static_cast<int>(value); }
float F(int value) { return static_cast<float>(value); }
}  // namespace

float Grow(int base, int level) {
  // With base 100 and level 10 the bracket gives 200, which times 0.1 and 10 is 200 again, plus
  // 100 makes 300. Level 0 returns the base.
  float b = F(base), l = F(level);
  return ((b * 0.1f) * l + b) * 0.1f * l + b;
}

int CharacterInfo::MaxHP(int level, int rankUps) const {
  const HeroDataRecord& record = heroDataRecord;
  float b = Grow(maxHP, level);
  float strength = record.Talent(ETalent::STRENGTH);
  // Each rank-up adds half of the grown HP, while STRENGTH adds flat points. A grown 300 with two
  // rank-ups gives 600 before bonus and talent.
  return Trunc(((b + record.Bonus(b, Option::HP)) + (b * F(rankUps)) * 0.5f) + strength);
}

int CharacterInfo::getMaxHP(int level) const {
  engine::LogDebug("talentHp_________{}", heroDataRecord.Talent(ETalent::STRENGTH));
  return MaxHP(level, heroDataRecord.getRank_Upped());
}

int CharacterInfo::getMaxHP_NextRank(int level) const { return MaxHP(level, heroDataRecord.getRank_Upped() + 1); }

float CharacterInfo::getMaxKI() const {
  if (heroDataRecord.InTutorial()) return 300;
  int ki = heroDataRecord.GetKI_RankCurrent();
  // Bonus and talent are cut separately, so 10.6 and 5.6 add 15, not 16.
  return F(ki + Trunc(heroDataRecord.Bonus(F(ki), Option::KI)) + Trunc(heroDataRecord.Talent(ETalent::ENERGY)));
}

float CharacterInfo::PlayerSpeed(float base, int level) const {
  // Each level adds one percent of the base; the feature bonus is taken from the base alone, not
  // from the grown speed.
  return heroDataRecord.Bonus(base, Option::Speed) + ((base * F(level)) * 0.01f + base);
}

float CharacterInfo::getMoveSpeed_X(int level) const { return PlayerSpeed(moveSpd.x, level); }
float CharacterInfo::getMoveSpeed_Y(int level) const { return PlayerSpeed(moveSpd.y, level); }

int CharacterInfo::totalMoveSpeed(int level) const {
  float x = getMoveSpeed_X(level), y = getMoveSpeed_Y(level);
  return Trunc(std::sqrt(x * x + y * y));
}

int CharacterInfo::totalDamage(int level) const {
  int total = 0;
  // Every hit is cut to a whole number before it is added, so the total equals the sum of the
  // single figures.
  for (const HitData& hit : hitDataList) total += hit.getDamage(level, heroDataRecord);
  return total;
}

int CharacterInfo::totalDamage_NextRank(int level) const {
  int total = 0;
  for (const HitData& hit : hitDataList) total += hit.getDamage_NextRank(level, heroDataRecord);
  return total;
}

const HitData* CharacterInfo::FindHit(HitDataIndexName index) const {
  for (const HitData& hit : hitDataList)
    if (hit.index == index) return &hit;
  return nullptr;
}

int CharacterInfo::getMaxHP_NPC(const OpponentScaling& s) const {
  if (s.tournament) {
    constexpr float kByRound[] = {1.5f, 2.f, 2.5f, 3.f};
    // The range test guards the array; a round outside 0 to 3 gives the human's HP unscaled.
    return s.round >= 0 && s.round < 4 ? Trunc(F(s.humanMaxHP) * kByRound[s.round]) : s.humanMaxHP;
  }
  int p = s.Position();
  // The first two campaign steps have fixed HP, whatever the definition, boss or hard flags say.
  if (p < 2) return s.tutorial ? 200 : 100;
  // For a boss with maxHP 100 at position 20, the growth is 0.25 x 2000 = 500, so 600 HP, or 1200
  // on hard.
  int hp = std::max(maxHP + Trunc(s.Growth() * F(maxHP * p)), 100);
  return s.hard ? hp * 2 : hp;
}

float CharacterInfo::getMaxKI_NPC(const OpponentScaling& s) const {
  if (s.tournament) return F(Trunc(F(s.round) * 0.5f * 100) + 150);
  // Map 5 already reaches the ceiling of 400; later maps stay there.
  return F(std::clamp(s.mapSelected * 50 + 150, 100, 400));
}

float CharacterInfo::getMoveSpeed_X_NPC(const OpponentScaling& s) const {
  if (s.tournament) return F(Trunc(F(s.round) * 0.5f * 100) + 200);
  return moveSpd.x + (moveSpd.x * F(s.Position())) * 0.02f;
}

float CharacterInfo::getMoveSpeed_Y_NPC(const OpponentScaling& s) const {
  if (s.tournament) return F(Trunc(F(s.round) * 0.5f * 100) + 150);
  return moveSpd.y + (moveSpd.y * F(s.Position())) * 0.02f;
}

int CharacterInfo::totalMoveSpeed_NPC(const OpponentScaling& s) const {
  float x = getMoveSpeed_X_NPC(s), y = getMoveSpeed_Y_NPC(s);
  return Trunc(std::sqrt(x * x + y * y));
}

int CharacterInfo::totalDamage_NPC(const OpponentScaling& s) const {
  int total = 0;
  for (const HitData& hit : hitDataList) total += hit.getDamage_NPC(s);
  return total;
}

int HitData::Damage(int level, const HeroDataRecord& record, int rankUps) const {
  float d = Grow(dame, level);
  // A rank-up adds 30 percent of the grown damage. POWER is a multiplier here, unlike the flat
  // STRENGTH in MaxHP.
  return Trunc(((d + record.Bonus(d, Option::Damge)) + (d * 0.3f) * F(rankUps)) + d * record.Talent(ETalent::POWER));
}

int HitData::getDamage(int level, const HeroDataRecord& record) const {
  return Damage(level, record, record.getRank_Upped());
}

int HitData::getDamage_NextRank(int level, const HeroDataRecord& record) const {
  return Damage(level, record, record.getRank_Upped() + 1);
}

int HitData::getDamage_NPC(const OpponentScaling& s) const {
  if (s.tournament) {
    if (!s.leaderRecord) {
      engine::LogError("A tournament opponent's hit has no leader to mirror");
      return dame;
    }
    // This hit's own base damage is run through the player formula with the human's level and the
    // leader's bonuses, then raised by round.
    int d = getDamage(s.humanLevel, *s.leaderRecord);
    switch (s.round) {
      case 1:
        return Trunc(F(d) * 1.5f);
      case 2:
        return d * 2;
      case 3:
        return d * 3;
      default:
        return d;
    }
  }
  float e = s.Growth() * F(dame * s.Position()) + F(dame);
  // Hard multiplies before the cut: 10.5 becomes 52, not 50.
  return s.hard ? Trunc(e * 5) : Trunc(e);
}

}  // namespace skyrend
