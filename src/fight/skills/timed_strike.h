#pragma once
#include "fight/skills/base_skill.h"

namespace skyrend {

/// How one timed strike differs from the others.
struct TimedStrikeStyle {
  enum class Fx { None, Rank, Plain };  // no effect, the record's effect for the owner's rank, the end record's own
  enum class Skill { Stays, ToOpponent, OnOwner };
  float delay = 0;               // before the first strike; the life timer waits for it
  bool ultimateRecords = false;  // ULTIMATE_END/ULTIMATE_NORMAL rather than KAME_END/KAME_NORMAL
  float ownerTo = -1;            // the owner steps to this distance from the opponent, on its own side; < 0 stays
  bool ownerBeyond = false;      // the owner goes 50 units past the opponent instead, kept inside the arena
  Skill skill = Skill::Stays;
  bool unturned = false;      // the skill object loses its rotation
  bool unitScale = false;     // and its scale
  bool uprightScale = false;  // and its mirroring upside down
  bool jostle = false;        // the opponent is shoved about before every strike
  Fx normalFx = Fx::Rank, endFx = Fx::Plain;
  double selfReturn = 0;  // the object goes back by itself this long after the start
  bool areaFx = false;    // an effect is laid over the opponent when the delay ends
};

/// The shape most beams and ultimates share: no search for a target, but spaced strikes straight on the opponent
/// wherever it is, the last one the end hit, and a life timer that ends the cast. Members say only how they differ.
class TimedStrike : public BaseSkill {
 public:
  explicit TimedStrike(const TimedStrikeStyle& style);
  float timeLeft = 1;  // the skill's life after its delay
  HitDataIndexName hitName, hitNormalName;
  int hitCount = 5;
  float hitTimer = 0.15f;
  std::string hitFx;  // the area effect of a style that has one

  void StartSkill(BaseCharacter& owner) override;

  bool isEndSkill = false;
  int hitTime = 0;
  HitData hitData, hitNormal;
  const TimedStrikeStyle& style() const { return style_; }

 protected:
  void Step(float dt) override;

 private:
  void Place();
  void Strike();
  /// The opponent's position shifted a few units either way, after a jostle for the styles that jostle.
  engine::Vec2 StrikePoint();
  std::string EffectOf(TimedStrikeStyle::Fx fx, const HitData& hit) const;

  const TimedStrikeStyle& style_;
  double _coolDown = 0, timeDelay = 0, lastHitTime = 0;
  bool areaShown_ = false;
};

/// Moves `mover` to `distance` units from `target`, on the side it comes from; onto the target when they coincide.
/// A target at the arena's edge leaves the mover as near as its body fits inside.
void OwnerTo(BaseCharacter& mover, engine::Vec2 target, float distance);

#define SKYREND_TIMED_STRIKE(Name)        \
  class Name final : public TimedStrike { \
   public:                                \
    Name();                               \
  };

SKYREND_TIMED_STRIKE(KameByakuya)
SKYREND_TIMED_STRIKE(KameCifer)
SKYREND_TIMED_STRIKE(KameGrimmjow)
SKYREND_TIMED_STRIKE(KameIchigo)
SKYREND_TIMED_STRIKE(KameIkkaku)
SKYREND_TIMED_STRIKE(KameRenji)
SKYREND_TIMED_STRIKE(KameRukia)
SKYREND_TIMED_STRIKE(KameShinji)
SKYREND_TIMED_STRIKE(KameAizen)
SKYREND_TIMED_STRIKE(PhiTieuGrimmjow)
SKYREND_TIMED_STRIKE(UltimateByakuya)
SKYREND_TIMED_STRIKE(UltimateIchigo)
SKYREND_TIMED_STRIKE(UltimateIkkaku)
SKYREND_TIMED_STRIKE(UltimateIshida)
SKYREND_TIMED_STRIKE(UltimateKenpachi)
SKYREND_TIMED_STRIKE(UltimateShinji)
#undef SKYREND_TIMED_STRIKE

}  // namespace skyrend
