#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "fight/skills/base_skill.h"

namespace skyrend {

class UltraSkillUnit;
class UltraSkillUnit1;
class UltraSasukeUnit;

/// Shares a record out among `parts` strikers: the same hit with a share of the damage (whole numbers; none for no
/// parts), a hundredth of the push, and no rank effects.
HitData ShareOut(const HitData& hit, int parts);

/// A volley of strikers from anchors around the owner, fired one after another at the opponent, each dealing its
/// share on its first contact. The owner's state ends the cast by its own time; strikers that have not set off by
/// then are called back.
class UnitVolley : public BaseSkill {
 public:
  std::vector<engine::Node*> tfUnits;  // the anchors, in the owner's body frame
  std::string unit;                    // the striker's template
  HitDataIndexName hitName = HitDataIndexName::KAME_END;
  float timeStartAttack = 0.5f, timeNextAttack = 0.1f;

  void StartSkill(BaseCharacter& owner) override;
  HitData hitUnit;
  std::vector<engine::Ref<UltraSkillUnit>> units;

 protected:
  void OnDisable() override;
};

class KameHashirama final : public UnitVolley {};
class UltraDS final : public UnitVolley {
 public:
  UltraDS() { hitName = HitDataIndexName::ULTIMATE_END; }
};

/// Strikers dropped from above the opponent, a little apart, one after another; each bursts on its first body or on
/// the ground.
class UltraSasuke final : public BaseSkill {
 public:
  int unitCount = 5;
  std::string unit;
  HitDataIndexName hitName = HitDataIndexName::ULTIMATE_END;
  float timeStartAttack = 0.5f, timeNextAttack = 0.15f;

  void StartSkill(BaseCharacter& owner) override;
  HitData hitUnit;
  std::vector<engine::Ref<UltraSasukeUnit>> units;

 protected:
  void OnDisable() override;
};

/// Two strikers: the first on the opponent at once, the second from beside the owner after a while, whose last hit
/// ends the cast.
class UnitPair : public BaseSkill {
 public:
  std::string unit1, unit2;
  engine::Vec2 unit2Pos;
  float unit2Delay = 0, delaySpawnUnit2 = 0.5f;
  HitDataIndexName hitdataIndexName = HitDataIndexName::ULTIMATE_END;
  HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::ULTIMATE_NORMAL;

  void StartSkill(BaseCharacter& owner) override;
  HitData hitNormal, hitData;
  engine::Ref<UltraSkillUnit1> u1, u2;

 protected:
  void OnDisable() override;
  /// Where the second striker flies; straight down unless a member says otherwise.
  virtual engine::Vec2 SecondRight() const { return {0, -1}; }
  virtual void EndStep() { SendEnd(); }
  virtual bool LevelsBody() const { return false; }

 private:
  void Attack2();
};

class UltraMinato final : public UnitPair {
 public:
  std::string fxEnd;

 protected:
  void EndStep() override;
  bool LevelsBody() const override { return true; }
};

class UltraZeno final : public UnitPair {
 public:
  void StartSkill(BaseCharacter& owner) override;
  engine::Vec2 u2Right;

 protected:
  engine::Vec2 SecondRight() const override { return u2Right; }
};

}  // namespace skyrend
