/*
 * Moves short-lived strikers, tests them for contact and removes them. Init stores the owner, mask
 * and hit and schedules Run; once that has run, Step passes control to the unit's Fly, which moves
 * the node, casts a circle at its new place and lets a callback deal the hit. Finish marks the
 * node for destruction but the object lives on to the end of the frame, so later code in the same
 * step has to ask destroying() first.
 */
#include "fight/skills/strike_units.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "fight/arena/map_info.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"

namespace skyrend {

void StrikeUnit::Init(BaseCharacter& owner, const HitData& hit, float delay, engine::LayerMask mask) {
  isRuning_ = false;
  TakeOwner(owner, mask);
  hitData = hit;
  OnInit();
  Invoke("Run", delay, [this] { Run(); });
}

// The destroying() test matters because a finished unit still exists until the frame ends and must
// not fly again.
void StrikeUnit::Step(float dt) {
  if (isRuning_ && !node().destroying()) Fly(dt);
}

void StrikeUnit::Cast(const std::function<bool(BaseCharacter&, engine::Vec2)>& onBody) {
  hits_.clear();
  physics().OverlapCircle(node().WorldPosition(), height, targetMask, hits_);
  Walk(hits_, {}, onBody);
}

void StrikeUnit::Finish() {
  isRuning_ = false;
  // Drops a Run that is still waiting, so a unit finished during its start delay cannot be set
  // running afterwards.
  CancelInvoke();
  node().Destroy();
}

void UltraSkillUnit::Fly(float dt) {
  node().SetWorldPosition(node().WorldPosition() + RightOf(node()) * (speed * dt));
  Cast([this](BaseCharacter& victim, engine::Vec2 point) {
    Deliver(victim, hitData, point, hitData.hitFx, 0);
    Finish();
    return false;
  });
  if (node().destroying()) return;
  _timeLeft -= dt;
  if (_timeLeft <= 0) Finish();
}

void UltraSasukeUnit::Fly(float dt) {
  node().SetWorldPosition(node().WorldPosition() - UpOf(node()) * (speed * dt));
  Cast([this](BaseCharacter& victim, engine::Vec2 point) {
    Deliver(victim, hitData, point, hitData.hitFx, 0);
    Finish();
    return false;
  });
  MapInfo* arena = Arena();
  // A unit that has just struck a body is already being destroyed and must not burst on the ground
  // as well.
  if (node().destroying() || !arena || node().WorldPosition().y > arena->ground) return;
  SpawnFx(hitData.hitFx, node().WorldPosition(), 0);
  Finish();
}

void UltraSkillUnit1::Init(BaseCharacter& owner, const HitData& hit, float delay, engine::LayerMask mask,
                           std::function<void()> onEndHit) {
  OnEndHit = std::move(onEndHit);
  // The base Init writes the whole record into hitData, so SetHitData has to come after it to put
  // the divided one in its place. hitCount must be set before this call, as the division reads it.
  StrikeUnit::Init(owner, hit, delay, mask);
  lastHitTime = SpacedHits::kNever;
  hitTime = 0;
  _timeLeft = timeLeft;
  currenSpeed = speed;
  SetHitData(hit);
}

void UltraSkillUnit1::SetHitData(const HitData& hit) {
  if (hitCount <= 1) {
    hitData = hit;
    return;
  }
  // The division drops the remainder: a record of 100 split over 3 hits deals 33 each, 99
  // together.
  hitData = HitData{.index = hit.index,
                    .hitFx = hit.hitFx,
                    .hitType = hit.hitType,
                    .hitDirection = hit.hitDirection,
                    .dame = hit.dame / hitCount,
                    .hitSound = hit.hitSound,
                    .pushForce = hit.pushForce,
                    .friction = hit.friction,
                    .stunTime = hit.stunTime,
                    .moveTime = hit.moveTime,
                    .canCounter = hit.canCounter,
                    .canBreakBlock = hit.canBreakBlock};
}

/// A unit whose owner has fallen or won goes at once, even in mid-flight.
void UltraSkillUnit1::Fly(float dt) {
  node().SetWorldPosition(node().WorldPosition() + RightOf(node()) * (currenSpeed * dt));
  Cast([this](BaseCharacter& victim, engine::Vec2 point) { return OnBody(victim, point); });
  if (node().destroying()) return;
  _timeLeft -= dt;
  if (_timeLeft <= 0 || owner()->stateID() == StateID::NullStateID) Finish();
}

bool UltraSkillUnit1::OnBody(BaseCharacter& victim, engine::Vec2 point) {
  // Stops the walk when an earlier result in it has already finished the unit, so the end hit and
  // its callback come once.
  if (node().destroying()) return true;
  if (slowWhenHit) currenSpeed = slowSpeed;
  // With hitCount 3, two contacts more than hitTimer apart raise hitTime to 2; the next contact
  // then skips this branch and is the end hit, with no spacing check.
  if (hitCount > 1 && hitTime < hitCount - 1) {
    if (Now() - lastHitTime <= hitTimer) return false;
    ++hitTime;
    lastHitTime = Now();
    engine::LogDebug("-----------------hit_{}_{}", hitTime, Now());
    Deal(victim, point);
    return false;
  }
  engine::LogDebug("-----------------hit_end_{}", node().name());
  Deal(victim, point);
  Finish();
  if (OnEndHit) OnEndHit();
  return true;
}

void UltraSkillUnit1::Deal(BaseCharacter& victim, engine::Vec2 point) {
  Deliver(victim, hitData, point, hitData.hitFx, 0);
}

}  // namespace skyrend
