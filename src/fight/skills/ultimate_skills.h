#pragma once
#include "fight/skills/base_skill.h"

namespace skyrend {

/// A sphere that closes round the opponent and rises with it inside until it nears the top of the arena, striking
/// in spaced beats and an end hit.
class UltimateAizen final : public BaseSkill {
 public:
  float moveSpeed = 500;
  float height = 60;  // hit radius
  float timeLeft = 2;
  SpacedHits hits;
  void StartSkill(BaseCharacter& owner) override;
  bool isEndSkill = false;
  HitData hitData, hitNormal;

 protected:
  void Step(float dt) override;

 private:
  void Rise(float dt);
  void Cast();
  double _coolDown = 0;
};

/// A flying fist: it flies at the opponent, stops on its first beat and shows its impact, and ends with the end
/// hit. It passes through ki balls.
class UltimateSado final : public BaseSkill {
 public:
  float moveSpeed = 500;
  float height = 30;
  float timeLeft = 2;
  SpacedHits hits;
  engine::Node* objHit = nullptr;  // the child "objHit", shown while the fist is in contact

  void StartSkill(BaseCharacter& owner) override;
  bool isEndSkill = false, isHit = false;
  HitData hitData, hitNormal;

 protected:
  void Awake() override;
  void Step(float dt) override;
  void OnDisable() override;

 private:
  void Cast();
  engine::Vec2 direction;
  double _coolDown = 0;
};

/// A strike straight on the opponent that holds its owner in the cast on every frame until the end hit; there is
/// nothing to push back, so taps do nothing here.
class UltimateItachi final : public BaseSkill {
 public:
  SpacedHits hits;
  HitDataIndexName hitdataIndexName = HitDataIndexName::KAME_END;
  HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::KAME_NORMAL;
  void StartSkill(BaseCharacter& owner) override;
  bool isEndSkill = false;
  HitData hitData, hitNormal;

 protected:
  void Step(float dt) override;
};

}  // namespace skyrend
