/*
 * Translates between the fighter's body frame and the world, and turns the body towards the
 * opponent. Facing left is stored as a negative x scale on the body, with the tilt kept apart in
 * its rotation, so direction queries combine the two.
 */
#include <cmath>

#include "engine/scene/node.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"

namespace skyrend {

engine::Vec2 BaseCharacter::position() const { return node().WorldPosition(); }

bool BaseCharacter::Flip() const { return bodyTrans && bodyTrans->scale.x < 0; }

engine::Vec2 BaseCharacter::Up() const {
  return bodyTrans ? AxisAt(WorldAngle(*bodyTrans) + 90.f) : engine::Vec2{0, 1};
}

engine::Vec2 BaseCharacter::Right() const {
  engine::Vec2 right = bodyTrans ? AxisAt(WorldAngle(*bodyTrans)) : engine::Vec2{1, 0};
  // Mirroring does not change the angle, so the axis is negated here: a level body facing left
  // gives (-1, 0).
  return Flip() ? -right : right;
}

float BaseCharacter::EulerRight() const {
  float z = bodyTrans ? bodyTrans->rotation : 0.f;
  // Not wrapped to a full turn: a flipped body at 200 gives 380.
  return Flip() ? z + 180.f : z;
}

engine::Vec2 BaseCharacter::GetOpDirection() const {
  BaseCharacter* other = opponent();
  return other ? UnitBetween(position(), other->position()) : engine::Vec2{};
}

engine::Vec2 BaseCharacter::GetAtkDirection() const {
  if (moveHandler && !moveHandler->isGrounded()) return GetOpDirection();
  engine::Vec2 right = AxisAt(WorldAngle(node()));
  return isFacingRight ? right : -right;
}

/// The body, tilted where the opponent is higher or lower, looks at the opponent from either side.
void BaseCharacter::ForceFacingEnemy() {
  BaseCharacter* other = opponent();
  if (!bodyTrans || !other) return;
  engine::Vec2 me = position(), them = other->position();
  if (them.x > me.x) {
    bodyTrans->scale = {1, 1};
    PointRight(*bodyTrans, UnitBetween(me, them));
  } else {
    bodyTrans->scale = {-1, 1};
    // The vector runs from the opponent to this fighter because the mirrored body looks the
    // opposite way along it.
    PointRight(*bodyTrans, UnitBetween(them, me));
  }
}

void BaseCharacter::UpdateFacingEnemy() {
  BaseCharacter* other = opponent();
  if (!bodyTrans || !other) return;
  engine::Vec2 me = position(), them = other->position();
  isFacingRight = them.x > me.x;
  bodyTrans->scale = {isFacingRight ? 1.f : -1.f, 1};
  if (moveHandler && moveHandler->isGrounded())
    PointRight(*bodyTrans, {1, 0});
  else
    PointRight(*bodyTrans, isFacingRight ? UnitBetween(me, them) : UnitBetween(them, me));
}

void BaseCharacter::StopFacingEnemy() {
  // Only the tilt goes; the scale, and so the side faced, stays.
  if (bodyTrans) PointRight(*bodyTrans, {1, 0});
}

engine::Vec2 BaseCharacter::CalculatorSpawnPosition(engine::Vec2 offset) {
  if (!tmpTrans) return position() + offset;
  // As a child of the body, the spare node applies mirroring and tilt to the offset. Each call
  // moves it again, so use the returned position.
  tmpTrans->position = offset;
  return tmpTrans->WorldPosition();
}

void BaseCharacter::FlipFX(engine::Node& tf) const {
  // Taking the absolute value first makes repeated calls harmless: 2 or -2 ends as -2 when
  // flipped.
  float y = std::abs(tf.scale.y);
  tf.scale.y = Flip() ? -y : y;
}

}  // namespace skyrend
