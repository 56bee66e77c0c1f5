#pragma once
#include <string>

#include "engine/routine/routine.h"
#include "fight/skills/base_skill.h"
#include "fight/skills/ki_blast.h"

namespace skyrend {

/// One heavy blow, dealt within the start: the owner steps up to the opponent and strikes at once for one and a
/// half times the record.
class KameSado final : public BaseSkill {
 public:
  HitDataIndexName hitName = HitDataIndexName::KAME_END;
  void StartSkill(BaseCharacter& owner) override;
  HitData hitData;
};

/// A flying strike: it flies at the opponent, stops at what it touches, lifts the opponent a little on each beat
/// and strikes in spaced beats, the last the end hit.
class KameAizen2 final : public BaseSkill {
 public:
  float moveSpeed = 500;
  engine::Vec2 size{60, 60};
  float timeLeft = 2;
  SpacedHits hits;
  void StartSkill(BaseCharacter& owner) override;
  bool reachTarget = false, isEndSkill = false;
  HitData hitData, hitNormal;

 protected:
  void Step(float dt) override;

 private:
  void Cast();
  void Lift();
  engine::Vec2 direction;
  double _coolDown = 0;
};

/// A barrage of ki balls from all round the opponent, then one direct end hit.
class KameHitsugaya final : public BaseSkill {
 public:
  float timeLeft = 3;
  HitDataIndexName hitName = HitDataIndexName::KAME_END;
  int hitCount = 10;
  float startDelay = 1, hitTimer = 0.15f;
  std::string kiBlast;  // the ball's template

  void StartSkill(BaseCharacter& owner) override;
  int hitTime = 0;
  bool started = false;
  HitData hitData;

 protected:
  void Step(float dt) override;

 private:
  void Fire(BaseCharacter& victim);
  float Offset();
  double _coolDown = 0, lastHitTime = 0;
};

/// A ki ball whose hit on a body sets off a quick series of strikes on the opponent under an effect laid over it.
/// The series runs on the ball, so the ball must linger long enough.
class StrikeSeriesBall : public KiBlast {
 public:
  void SpawnHitFx() override;
  HitData HitData_, HitNormal;

 protected:
  StrikeSeriesBall(int strikes, bool ultimate) : strikes_(strikes), ultimate_(ultimate) {}

 private:
  engine::Routine Series();
  int strikes_;
  bool ultimate_;
  engine::Node* fxTrans = nullptr;
};

class KameIshida final : public StrikeSeriesBall {
 public:
  KameIshida() : StrikeSeriesBall(10, false) {}
};

class UltimateCifer final : public StrikeSeriesBall {
 public:
  UltimateCifer() : StrikeSeriesBall(20, true) {}
};

}  // namespace skyrend
