#pragma once
#include "engine/routine/routine.h"
#include "engine/templates/effect_pool.h"
#include "fight/skills/base_skill.h"

namespace skyrend {

/// A bolt of lightning between two fixed points: it strikes what lies across it in spaced beats, every beat with
/// the end record's flash, and a clash-starting beam may clash with it, though it cannot be pushed back.
class SkillLighNight final : public BaseSkill {
 public:
  float height = 20;
  SpacedHits hits{.hitCount = 0};
  HitDataIndexName hitdataIndexName = HitDataIndexName::KAME_END;
  HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::KAME_NORMAL;
  engine::Node* startPoint = nullptr;  // the children "startPoint" and "endPoint"
  engine::Node* endPoint = nullptr;
  engine::Node* lightningBoltPath = nullptr;  // the child "bolt": the drawn lightning, lit while the skill runs

  void StartSkill(BaseCharacter& owner) override;
  bool CanHitOppenent() override;
  bool isEndSkill = false;
  HitData hitData, hitNormal;

 protected:
  void Awake() override;
  void Step(float dt) override;
  void OnDisable() override;

 private:
  void OnBody(BaseCharacter& victim, engine::Vec2 point);
};

/// The shot a successful counter fires: it flies straight on and stops at the first thing on its path, dealing its
/// hit only to a body; it shows its spark only when it met something.
class CounterKi final : public BaseSkill, public engine::PoolListener {
 public:
  float moveSpeed = 500;
  float lifeTime = 5;
  void StartSkill(BaseCharacter& owner) override;
  void GetDestroy() override { ReturnToPool(); }
  void OnSpawned(engine::EffectPool& pool) override;
  void OnDespawned(engine::EffectPool& pool) override;
  bool isCollider = false;
  HitData hitData;

 protected:
  void Step(float dt) override;
};

/// A growing finger of light that only shows: no hit, no message; its owner's state ends it. Its three pictures
/// are the children "startPoint", "midPoint" and "endPoint"; the middle one stretches.
class FingerBeam final : public BaseSkill {
 public:
  float moveSpeed = 1;
  float startSprWidth = 10, midSprWidth = 10, endSprWidth = 10;
  engine::Node* startPoint = nullptr;
  engine::Node* midPoint = nullptr;
  engine::Node* endPoint = nullptr;
  void StartSkill(BaseCharacter& owner) override;
  float currentDistance = 0, moveDirection = 1;

 protected:
  void Awake() override;
  void Step(float dt) override;

 private:
  void Stretch();
};

/// Both fighters are drawn to the middle of the arena and face each other under a close-up; after a second the
/// strike falls in spaced beats and an end hit.
class HitsugayaUltimate final : public BaseSkill {
 public:
  float timeLeft = 2;
  HitDataIndexName hitName = HitDataIndexName::ULTIMATE_END;
  HitDataIndexName hitNormalName = HitDataIndexName::ULTIMATE_NORMAL;
  int hitCount = 5;
  float hitTimer = 0.15f;
  std::string fxTuTemplate;  // an effect on the owner
  engine::Vec2 fxTuOffset;

  void StartSkill(BaseCharacter& owner) override;
  bool ready = false, isEndSkill = false;
  int hitTime = 0;
  HitData hitData, hitNormal;

 protected:
  void Step(float dt) override;
  void OnDisable() override;

 private:
  void Stage(BaseCharacter& owner, BaseCharacter& victim);
  engine::Routine Ready();
  void Strike(BaseCharacter& victim);
  engine::Ref<engine::Node> fxTu;
  double _coolDown = 0, lastHitTime = 0;
};

}  // namespace skyrend
