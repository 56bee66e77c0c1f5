#pragma once
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
}

namespace skyrend {

class BaseCharacter;

/// The fighter's melee attack box. While armed it looks for the other side's hit areas every step and reports the
/// first touch to the fighter; one arming lands at most one hit, and arming it again allows the next.
class CheckAtkCollider : public engine::Component {
 public:
  engine::LayerMask opMask = 0;  // the layers of the other side's hit areas
  bool isChecked() const { return isChecked_; }
  /// Looks for a target now, once per arming; the box does so every step while armed.
  void Check();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  BaseCharacter* parent = nullptr;
  engine::BoxCollider* collider = nullptr;
  bool isChecked_ = false;
  std::vector<engine::ShapeHit> hits_;  // kept between steps so that a check allocates nothing
};

/// A fighter's body as a target of skills: a skill that touches it hits the fighter it belongs to.
class HitboxArea : public engine::Component {
 public:
  BaseCharacter* parent() const { return parent_; }

 protected:
  void Awake() override;

 private:
  BaseCharacter* parent_ = nullptr;
};

}  // namespace skyrend
