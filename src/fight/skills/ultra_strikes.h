#pragma once
#include <string>
#include <vector>

#include "fight/skills/clash_beam.h"

namespace skyrend {

/// A dash in a straight line through the opponent, as far as `space` reaches but not past the arena's edge; one
/// hit on the way, and the life timer ends the cast when the dash is done.
class UltraKakashi final : public ClashBeam {
 public:
  float height = 40;  // hit radius round the owner
  float speed = 1200;
  float space = 400;
  HitDataIndexName hitName = HitDataIndexName::ULTIMATE_END;
  void StartSkill(BaseCharacter& owner) override;
  bool CanHitOppenent() override;

 protected:
  void Step(float dt) override;
};

/// A charge that carries the opponent along once it has struck, stopping 40 units short of the arena's edges.
class UltraSanji final : public ClashBeam {
 public:
  float height = 40;
  float speed = 300;
  float timeLeft = 2;
  HitDataIndexName hitName = HitDataIndexName::ULTIMATE_END;
  HitDataIndexName hitNormalName = HitDataIndexName::ULTIMATE_NORMAL;
  SpacedHits hits;
  void StartSkill(BaseCharacter& owner) override;
  bool CanHitOppenent() override;
  HitData hitNormal;

 protected:
  void Step(float dt) override;

 private:
  engine::Vec2 moveDirect;
};

/// A burst round the owner after a close-up. Its damage is worked out from the human side's level and hero,
/// whoever casts it, and dealt as five even beats and the remainder with the end hit.
class UltraTruks final : public ClashBeam {
 public:
  float height = 60;
  float delay = 0.5f;
  SpacedHits hits;
  HitDataIndexName hitName = HitDataIndexName::ULTIMATE_END;
  void StartSkill(BaseCharacter& owner) override;
  bool CanHitOppenent() override;
  HitData hitNormal, hitEnd;
  /// The two records of a damage `total`: five even beats, and what is left over for the end.
  static std::pair<int, int> Split(int total) { return {total / 5, total % 5}; }

 protected:
  void Step(float dt) override;

 private:
  int Damage() const;
};

/// The falling and sweeping parts of the area strikes: a box on a moving part that strikes in spaced beats, then
/// deals its end hit on every frame of contact until the owner's state takes the skill back.
class AreaStrike : public BaseSkill {
 public:
  engine::Node* boxHit = nullptr;  // the child "boxHit", with a box collider
  float speed = 300;
  int hitCount = 5;
  float hitTimer = 0.15f;
  bool isOneHit = false;
  HitDataIndexName hitName = HitDataIndexName::ULTIMATE_END;
  HitDataIndexName hitNormalName = HitDataIndexName::ULTIMATE_NORMAL;
  HitData _hitData, _hitDataNormal;
  int _hitNum = 0;
  bool _isInit = false;

 protected:
  void Awake() override;
  void StartStrike(BaseCharacter& owner);
  /// One box cast; `atVictim` puts the effects on the victim instead of the contact point.
  void Cast(bool atVictim, const std::function<void()>& onContact = {});

 private:
  double _lastHitTime = SpacedHits::kNever;
};

/// A block that falls on the opponent from 200 units above.
class UltraHagoromo final : public AreaStrike {
 public:
  engine::Node* tfHit = nullptr;  // the child "tfHit", the falling part
  bool slowWhenHit = false;
  float slowSpeed = 0;
  void StartSkill(BaseCharacter& owner) override;

 protected:
  void Awake() override;
  void Step(float dt) override;
  void OnDisable() override;

 private:
  float _currentSpeed = 0;
};

/// A rain of blades across the whole screen: its parts stream sideways and wrap round, and the strike box waits
/// `delayHit` before it bites.
class UltraOrochi final : public AreaStrike {
 public:
  std::vector<engine::Node*> tfUnits;  // the streaming parts, the children named "blade"
  float delayHit = 0.3f;
  void StartSkill(BaseCharacter& owner) override;

 protected:
  void Awake() override;
  void Step(float dt) override;
  void OnDisable() override;

 private:
  std::vector<engine::Vec2> cachePosUnits;
  double _delayHit = 0;
};

}  // namespace skyrend
