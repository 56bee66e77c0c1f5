/*
 * Moves a fighter by trimming each wanted displacement before it is applied. Both kinds of move
 * limit each axis on its own, so a fighter pressed against a wall can still rise or fall; an
 * attack slide is then also cut at the opponent. Both end in Translate, which records the velocity
 * really reached. The contact flags are worked out separately, on Update, from the position at
 * that moment.
 */
#include "fight/arena/fighter_move_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "fight/arena/map_info.h"
#include "fight/fighter/base_character.h"

namespace skyrend {

void FighterMoveController2D::Awake() {
  if (!mapInfo) mapInfo = MapInfo::Find(engine());
  if (!bodyBoxCollider)
    if (engine::Node* body = node().Find("BODY")) bodyBoxCollider = body->Get<engine::BoxCollider>();
}

void FighterMoveController2D::Update() { CheckMapCollider(); }

void FighterMoveController2D::CheckMapCollider() {
  CharacterCollisionState2D& s = collisionState;
  // Must be read before the flags are reset, or a landing could not be told from standing.
  s.wasGroundedLastFrame = s.below;
  s.becameGroundedThisFrame = false;
  s.right = s.left = s.above = s.below = false;
  if (!mapInfo) return;
  engine::Vec2 p = node().WorldPosition(), half = colliderSize / 2;
  // A body beyond a bound counts as touching too, as the difference is then negative. With the
  // ground at 0 and a height of 40, a centre below y = 22 is grounded.
  s.below = p.y - half.y - mapInfo->ground < checkMapValue;
  s.above = mapInfo->sky - (p.y + half.y) < checkMapValue;
  s.left = p.x - half.x - mapInfo->left < checkMapValue;
  s.right = mapInfo->right - (p.x + half.x) < checkMapValue;
  s.becameGroundedThisFrame = s.below && !s.wasGroundedLastFrame;
}

/// Half the body box as it stands in the world; the template's size when the body has no box.
engine::Vec2 FighterMoveController2D::BodyHalfSize() const {
  if (!bodyBoxCollider) return colliderSize / 2;
  // A mirrored node has a negative scale, hence the absolute values below.
  engine::Vec2 size = bodyBoxCollider->size * bodyBoxCollider->node().WorldScale();
  return {std::abs(size.x) / 2, std::abs(size.y) / 2};
}

engine::Vec2 FighterMoveController2D::Inside(engine::Vec2 at) const {
  if (!mapInfo) return at;
  engine::Vec2 half = BodyHalfSize();
  // std::clamp is undefined when low exceeds high, so a body larger than the arena is centred
  // instead.
  auto clamp = [](float v, float low, float high) { return low <= high ? std::clamp(v, low, high) : (low + high) / 2; };
  return {clamp(at.x, mapInfo->left + half.x, mapInfo->right - half.x),
          clamp(at.y, mapInfo->ground + half.y, mapInfo->sky - half.y)};
}

bool FighterMoveController2D::UsesArena() const { return !fightSpace || fightSpace->skipUseFightSpace; }

// Only the side moved towards is tested, and dx is never reversed. With a limit of 288 and a half
// width of 10, a step of 15 from x = 270 becomes 8; from x = 285, already past the limit, it
// becomes 0 and the fighter is not pushed back.
float FighterMoveController2D::moveHorizontally(float dx) const {
  if (!mapInfo) return dx;
  float x = node().WorldPosition().x, w = BodyHalfSize().x;
  if (dx > 0) {
    float limit = UsesArena() ? mapInfo->right : std::min(fightSpace->right - kViewInset, mapInfo->right);
    return x + w + dx > limit ? std::max(limit - (x + w), 0.f) : dx;
  }
  float limit = UsesArena() ? mapInfo->left : std::max(fightSpace->left + kViewInset, mapInfo->left);
  return x - w + dx < limit ? std::min(limit - (x - w), 0.f) : dx;
}

float FighterMoveController2D::moveVertically(float dy) const {
  if (!mapInfo) return dy;
  float y = node().WorldPosition().y, h = BodyHalfSize().y;
  if (dy > 0) {
    // The camera may show a little sky above the arena's; the fighters stay under the arena's own.
    float limit = UsesArena() ? mapInfo->sky : std::min(fightSpace->top, mapInfo->sky);
    return y + h + dy > limit ? limit - (y + h) : dy;
  }
  // With a half height of 20 and the ground at 0, a fall of 10 from y = 25 becomes 5, which puts
  // the feet exactly on the floor.
  return y - h + dy < mapInfo->ground ? mapInfo->ground - (y - h) : dy;
}

void FighterMoveController2D::move(engine::Vec2 deltaMovement) {
  engine::Vec2 d = deltaMovement;
  if (d.x != 0) d.x = moveHorizontally(d.x);
  if (d.y != 0) d.y = moveVertically(d.y);
  Translate(d);
}

void FighterMoveController2D::moveATK(engine::Vec2 deltaMovement) {
  engine::Vec2 d = deltaMovement;
  if (d.x != 0) d.x = moveHorizontally(d.x);
  if (d.y != 0) d.y = moveVertically(d.y);
  // moveEnemy divides by the length, so a slide the bounds have cut to nothing must not reach it.
  if (d != engine::Vec2{}) d = moveEnemy(d);
  Translate(d);
}

/// An attack slide ends where the body would touch the other side's; while the human performs a beam or an
/// ultimate, the computer's slides are a quarter as long.
engine::Vec2 FighterMoveController2D::moveEnemy(engine::Vec2 delta) {
  float d = delta.Length(), w = BodyHalfSize().x;
  // The ray starts at the centre, so it reaches half a width further than the step. A step of 10
  // with a half width of 10 and a hit at 16 leaves 6; a hit within the half width leaves nothing.
  engine::Physics::Of(engine()).Raycast(node().WorldPosition(), delta / d, d + w, EnemyMask, hits_);
  if (!hits_.empty()) {
    float r = hits_.front().distance;
    delta = r > w ? delta * ((r - w) / d) : engine::Vec2{};
  }
  BaseCharacter* self = node().Get<BaseCharacter>();
  BaseCharacter* other = self ? self->opponent() : nullptr;
  if (!isPlayer && other && other->isStrongSkill()) delta *= 0.25f;
  return delta;
}

void FighterMoveController2D::Translate(engine::Vec2 delta) {
  node().SetWorldPosition(node().WorldPosition() + delta);
  float step = engine().time().deltaTime;
  // A zero time step keeps the last velocity instead of dividing by zero.
  if (step > 0) velocity = delta / step;
}

engine::Vec2 FighterMoveController2D::CalDashPosition() {
  engine::Random& random = engine().random();
  float x = random.Range(-1.f, 1.f);
  float y = random.Range(-1.f, 1.f);
  engine::Vec2 v{x, y};
  // A draw too close to zero has no usable direction and gives no offset.
  return v.Length() > 0.00001f ? v.Normalized() * 20.f : engine::Vec2{};
}

}  // namespace skyrend
