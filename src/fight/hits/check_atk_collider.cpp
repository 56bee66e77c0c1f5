/*
 * Tests a fighter's attack box against the opponent's layers with an oriented overlap query and
 * passes the first contact point to the fighter. Enabling the box opens a new attempt, and a hit
 * closes it.
 */
#include "fight/hits/check_atk_collider.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "fight/fighter/base_character.h"

namespace skyrend {

void CheckAtkCollider::Awake() {
  parent = node().GetInParent<BaseCharacter>();
  collider = node().Get<engine::BoxCollider>();
}

/// The fighter may be put together after its box, so the box looks for it again when armed.
void CheckAtkCollider::OnEnable() {
  isChecked_ = false;
  if (!parent) Awake();
}

void CheckAtkCollider::Update() { Check(); }

void CheckAtkCollider::Check() {
  if (!isActiveAndEnabled() || isChecked_ || !parent || !collider || parent->trainingMode) return;
  engine::Vec2 size = collider->size * node().WorldScale();
  // A mirrored node has a negative scale, which would give the query a negative size.
  size = {std::abs(size.x), std::abs(size.y)};
  engine::Vec2 center = node().WorldMatrix().Apply(collider->offset);
  float angle = 0;
  for (const engine::Node* n = &node(); n; n = n->parent()) angle += n->rotation;
  engine::Physics::Of(engine()).OverlapBox(center, size, angle, opMask, hits_);
  if (hits_.empty()) return;
  // Marked before the report, so a Check made during hitOpponent finds this attempt already used.
  isChecked_ = true;
  parent->hitOpponent(hits_.front().point);
}

void HitboxArea::Awake() { parent_ = node().GetInParent<BaseCharacter>(); }

}  // namespace skyrend
