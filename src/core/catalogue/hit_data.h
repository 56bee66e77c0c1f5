/*
 * Describes one hit of an attack as plain data: which attack it belongs to, how it strikes, what
 * it looks and sounds like, and its base damage. The enums classify a hit, and the name tables
 * beside them give each enumerator its text by position. Damage is computed on request from the
 * stored base value, with separate entry points for the player's heroes and for computer
 * opponents.
 */
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace skyrend {

// Both types appear below only as reference parameters, so declarations are enough and this header
// need not include theirs.
class HeroDataRecord;
struct OpponentScaling;

// The numbering is implicit and kHitIndexNames follows it, so a new enumerator needs its name
// inserted at the same position.
enum class HitDataIndexName {
  NONE,
  ATK_COMBO_1,
  ATK_COMBO_2,
  ATK_COMBO_3,
  ATK_COMBO_4,
  PHI_TIEU,
  KAME_END,
  SUPER_ATK_1,
  SUPER_ATK_2,
  SUPER_ATK_PUSH,
  DASH_ATK,
  COUNTER,
  COUNTER_ATK,
  KAME_NORMAL,
  ULTIMATE_NORMAL,
  ULTIMATE_END
};
enum class HitType { Normal, Hard, Broken };
// None comes last here, so a zero value means Horizontal, unlike in SoundIndex, where zero is
// None.
enum class HitDirection { Horizontal, Vertical, None };
// COUNTER is 17 here but 11 in HitDataIndexName; the enums are scoped, so the shared name does not
// clash.
enum class SoundIndex {
  None,
  TELEPORT,
  KI_CHARGE_START,
  KI_CHARGE_LOOP,
  JUMP,
  ATK_1,
  ATK_2,
  ATK_3,
  HIT_1,
  HIT_2,
  HIT_3,
  HIT_4,
  HIT_5,
  NORMAL_SKILL,
  FINAL_SKILL_CHARGE,
  FINAL_SKILL_LAUNCH,
  TRANSFORM,
  COUNTER,
  GROUND_SMASH,
  ULTIMATE_SKILL_CHARGE
};

// Entry i names enumerator i: "COUNTER" stands at 11, as HitDataIndexName::COUNTER does. The
// explicit size rejects a surplus name at compile time, but a forgotten one only leaves an empty
// string at the end.
inline constexpr std::array<std::string_view, 16> kHitIndexNames{
    "NONE",        "ATK_COMBO_1", "ATK_COMBO_2",     "ATK_COMBO_3",    "ATK_COMBO_4", "PHI_TIEU",
    "KAME_END",    "SUPER_ATK_1", "SUPER_ATK_2",     "SUPER_ATK_PUSH", "DASH_ATK",    "COUNTER",
    "COUNTER_ATK", "KAME_NORMAL", "ULTIMATE_NORMAL", "ULTIMATE_END"};
inline constexpr std::array<std::string_view, 3> kHitTypeNames{"Normal", "Hard", "Broken"};
inline constexpr std::array<std::string_view, 3> kHitDirectionNames{"Horizontal", "Vertical", "None"};
// Must stay in SoundIndex order, from "None" at 0 to "ULTIMATE_SKILL_CHARGE" at 19.
inline constexpr std::array<std::string_view, 20> kSoundNames{"None",
                                                              "TELEPORT",
                                                              "KI_CHARGE_START",
                                                              "KI_CHARGE_LOOP",
                                                              "JUMP",
                                                              "ATK_1",
                                                              "ATK_2",
                                                              "ATK_3",
                                                              "HIT_1",
                                                              "HIT_2",
                                                              "HIT_3",
                                                              "HIT_4",
                                                              "HIT_5",
                                                              "NORMAL_SKILL",
                                                              "FINAL_SKILL_CHARGE",
                                                              "FINAL_SKILL_LAUNCH",
                                                              "TRANSFORM",
                                                              "COUNTER",
                                                              "GROUND_SMASH",
                                                              "ULTIMATE_SKILL_CHARGE"};

/// One hit of an attack, and the damage it deals from either side.
struct HitData {
  HitDataIndexName index = HitDataIndexName::NONE;
  bool useFxWithRankUp = false;
  std::string hitFx;
  std::vector<std::string> hitFxs;  // by rank-up count
  HitType hitType = HitType::Normal;
  HitDirection hitDirection = HitDirection::Horizontal;
  // Base damage before any scaling. SetHeroData::OnSet overwrites it by the hit's position in the
  // hero's list when the hero's first rank has an entry.
  int dame = 0;
  SoundIndex hitSound = SoundIndex::None;
  float pushForce = 0;
  float friction = 0;
  float stunTime = 0;
  float moveTime = 0;
  bool canCounter = false;
  bool canBreakBlock = false;

  /// Dealt by a hero of the player's team at 0-based level, scaled by that hero's record and the player's talents.
  int getDamage(int level, const HeroDataRecord& heroDataRecord) const;
  int getDamage_NextRank(int level, const HeroDataRecord& heroDataRecord) const;
  /// Dealt by a computer opponent.
  int getDamage_NPC(const OpponentScaling& scaling) const;

 private:
  // Takes the rank-up count as an argument, which neither public hero getter does. Being a
  // function, it leaves HitData an aggregate; a private field would end brace initialisation.
  int Damage(int level, const HeroDataRecord& record, int rankUps) const;
};

}  // namespace skyrend
