/*
 * Flies a ball along the direction its node had at the start and tests a circle round it each
 * step. Cast either trades the ball against one of another owner or passes the first other thing
 * met to Strike, which deals the hit and sets isHit. From then on the ball only drifts until its
 * delayed return.
 */
#include "fight/skills/ki_blast.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "fight/arena/map_info.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"

namespace skyrend {

void KiBlast::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitData = OwnerHit(hitDataIndex);
  // Read once, so the node must already be aimed; turning it later does not bend the flight.
  direction = RightOf(node());
  isHit = false;
  arena_ = Arena();
}

void KiBlast::Step(float dt) {
  if (!isHit) Cast();
  // Cast may just have sent the ball back, so this is asked again before moving.
  if (!started()) return;
  node().SetWorldPosition(node().WorldPosition() + direction * (moveSpeed * dt));
  if (!isHit && LeftArena()) ReturnToPool();
}

/// Out past a bound and still heading away from it: a ball fired from outside towards the fight comes on in.
bool KiBlast::LeftArena() const {
  if (!arena_) return false;
  engine::Vec2 at = node().WorldPosition();
  // With radius 5 and left at -500, a ball at x -506 is out when flying left but stays when flying
  // right.
  return (at.x + radius < arena_->left && direction.x < 0) || (at.x - radius > arena_->right && direction.x > 0) ||
         (at.y + radius < arena_->ground && direction.y < 0) || (at.y - radius > arena_->sky && direction.y > 0);
}

void KiBlast::Cast() {
  hits_.clear();
  physics().OverlapCircle(node().WorldPosition(), radius, targetMask, hits_);
  for (const engine::ShapeHit& hit : hits_) {
    if (IsOwn(hit)) continue;
    if (hit.collider->node().tag == kKiBlastTag) {
      BaseSkill* other = SkillOf(hit);
      if (other && other->owner() != owner()) {
        other->GetDestroy();
        ReturnToPool();
      }
      continue;
    }
    if (!started()) continue;  // destroyed by a ball of the other side: only other balls are still met
    Strike(hit);
    return;
  }
}

void KiBlast::Strike(const engine::ShapeHit& hit) {
  engine::Vec2 at = node().WorldPosition();
  SpawnFx(RankFx(hitData), at, 1);
  if (BaseCharacter* victim = BodyOf(hit)) {
    victim->OnGetHit(hitData, at);
    SpawnHitFx();
  }
  ReturnToPool(delayDestroy);
  isHit = true;
}

void KiBlast::SpawnHitFx() {
  BaseCharacter* victim = opponent();
  if (hitFx.templateName.empty() || !victim) return;
  engine::Vec2 at = node().WorldPosition() + direction * radius;
  SpawnFx(hitFx.templateName, at, hitFx.lifeTime, WorldAngle(node()), &victim->node());
}

}  // namespace skyrend
