#pragma once
#include "core/catalogue/state_data.h"
#include "fight/skills/base_skill.h"

namespace skyrend {

/// The ki ball: it flies straight on, stops at the first thing on its mask it meets and shows its spark there, and
/// deals its hit only when that thing is a fighter's body. Two balls of different owners destroy each other; a ball
/// passes through its owner's other balls. After striking it drifts on for `delayDestroy` s and goes back; one that
/// meets nothing goes back once it has left the arena.
class KiBlast : public BaseSkill {
 public:
  float moveSpeed = 500;
  float radius = 5;
  HitDataIndexName hitDataIndex = HitDataIndexName::PHI_TIEU;
  float delayDestroy = 0.3f;
  ParticleEffect hitFx;  // shown on the victim, following it

  void StartSkill(BaseCharacter& owner) override;
  void GetDestroy() override { ReturnToPool(); }
  /// What a hit on a body shows; the balls that set off a strike series replace it.
  virtual void SpawnHitFx();

  HitData hitData;
  engine::Vec2 direction{1, 0};
  bool isHit = false;

 protected:
  void Step(float dt) override;

 private:
  void Cast();
  void Strike(const engine::ShapeHit& hit);
  bool LeftArena() const;

  const MapInfo* arena_ = nullptr;
};

}  // namespace skyrend
