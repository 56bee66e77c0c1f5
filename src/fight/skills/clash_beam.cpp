/*
 * Runs two attacks that can lock against an opposing beam, one a sweeping ray and the other a
 * flying ball, on shared clash rules. Each start loads the end hit, grows the object from nothing
 * and clears the last clash; each step then waits out the delay, moves, casts a query and walks
 * what it found. The walk hands beams to the clash test and bodies to the end hit, and the knot is
 * updated last from what the walk recorded. Pushing lasts one cast at a time, so it has to be
 * renewed by touch every frame.
 */
#include "fight/skills/clash_beam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/templates/effect_pool.h"
#include "engine/tween/tweens.h"
#include "engine/world/line_renderer.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"

namespace skyrend {

namespace {
// The knot's lean follows the meeting point's speed with this much lag, in seconds.
constexpr float kLeanLag = 0.15f;
// At this speed toward one side (units a second) the knot has swollen and leant all it will.
constexpr float kFullLean = 90;
// The knot's size at rest, against its effect's own: about a fighter's height across.
constexpr float kKnotSize = 0.6f;
}  // namespace

// Needed on every start because the object can be reused from a pool: pushes added to the current
// speed and an old lock would otherwise carry into the next cast. A leftover knot goes without a
// burst.
void ClashBeam::ResetClash() {
  oppSpeed = 0;
  isCheckHitKiBeam = canHitOp = isEndSkill = false;
  currentSpeed = moveSpeed;
  pushed_ = nullptr;
  pushing_ = false;
  lean_ = 0;
  DropKnot(false);
}

bool ClashBeam::OnBeam(BaseSkill& beam, engine::Vec2 touched) {
  if (beam.owner() == owner()) return false;
  // Once locked, only the beam first pushed counts. If contact breaks, the lock stays, so touching
  // that beam again resumes the push without a second hold message.
  if (canHitOp) {
    if (pushed_.get() != &beam) return false;
    beam.OppenentPushSpeed(currentSpeed);
    meeting_ = beam.MeetingPoint(touched);
    pushing_ = true;
    // Stopping the walk here keeps bodies found after the beam from being struck while the push
    // lasts.
    return true;
  }
  isCheckHitKiBeam = true;
  // Answering false lets the walk go on to any body behind the beam, and leaves the lock open for
  // the next touch.
  if (!beam.CanHitOppenent() || !CanHitOppenent()) return false;
  canHitOp = true;
  engine::LogInfo("Beam clash: {} against {}", node().name(), beam.node().name());
  pushed_ = &beam;
  pushing_ = true;
  meeting_ = beam.MeetingPoint(touched);
  beam.OppenentPushSpeed(currentSpeed);
  SendHold();
  return true;
}

void ClashBeam::ShowKnot(float dt) {
  if (!pushing_) return DropKnot(knot_.get() != nullptr);
  engine::Node* knot = knot_.get();
  if (!knot) {
    knot = SpawnFx(knotFx, meeting_, 0);
    knot_ = knot;
    knotAt_ = meeting_;
    if (!knot) return;
  }
  BaseCharacter* other = opponent();
  engine::Vec2 across = other && owner() ? UnitBetween(owner()->position(), other->position()) : RightOf(node());
  float speed = dt > 0 ? (meeting_ - knotAt_).Dot(across) / dt : 0;
  // Smooths the jumpy frame-to-frame speed: at a dt of 0.015 the lean closes a tenth of the gap,
  // and the cap at 1 stops a long frame from overshooting.
  lean_ += (speed - lean_) * std::min(1.f, dt / kLeanLag);
  knotAt_ = meeting_;
  // The knot swells with the push and stretches toward the side that gives way.
  float push = std::min(1.f, std::abs(lean_) / kFullLean);
  // A lean of 45 gives a push of 0.5: the knot sits 3 units to that side, scaled 0.78 along the
  // line and 0.675 across it.
  knot->SetWorldPosition(meeting_ + across * (lean_ > 0 ? 6.f : -6.f) * push);
  PointRight(*knot, lean_ >= 0 ? across : -across);
  knot->scale = engine::Vec2{1 + 0.6f * push, 1 + 0.25f * push} * kKnotSize;
}

// The reference is cleared first, so a repeated call does nothing. A knot that the pool does not
// count as spawned is only switched off.
void ClashBeam::DropKnot(bool burst) {
  engine::Node* knot = knot_.get();
  knot_ = nullptr;
  if (!knot) return;
  if (burst) SpawnFx(burstFx, knot->WorldPosition(), 0.8);
  engine::EffectPool* pool = Pool();
  if (pool && pool->IsSpawned(*knot))
    pool->Despawn(*knot);
  else
    knot->SetActive(false);
}

// The knot is spawned without this beam as its parent, so switching the beam off would not take it
// along.
void ClashBeam::OnDisable() {
  DropKnot(true);
  BaseSkill::OnDisable();
}

// Setting the end flag makes later steps return early, and answering true ends the walk, so a
// second body area in the same cast is not hit.
bool ClashBeam::EndHit(BaseCharacter& victim, engine::Vec2 point) {
  isEndSkill = true;
  owner()->PlaySound(hitData.hitSound);
  Deliver(victim, hitData, point, hitData.hitFx, 0);
  SendEnd();
  return true;
}

void UltraBeamVegeto::Awake() {
  if (!tfStart) tfStart = node().Find("tfStart");
  if (!tfEnd) tfEnd = node().Find("tfEnd");
  strip_ = node().Get<engine::LineRenderer>();
}

void UltraBeamVegeto::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  _skillDirect = owner.Flip() ? -1.f : 1.f;
  engine::Vec2 up = owner.Up();
  PointRight(node(), {up.y, -up.x});  // the object's up is the owner's
  node().rotation -= startTilt * _skillDirect;
  // Placed before the scale drops to zero, while root and tip still have distinct world positions.
  if (tfStart && tfEnd) tfEnd->SetWorldPosition(tfStart->WorldPosition() + UpOf(*tfStart) * height);
  hitData = OwnerHit(HitDataIndexName::ULTIMATE_END);
  node().scale = {0, 0};
  // Growth is timed to finish as the wait does: with a delay of 1 and a delayScale of 0.4 it
  // starts at 0.4 s and runs for 0.6 s. The floor of 0.01 keeps the duration positive when the two
  // are equal.
  engine::Tweens::In(engine())
      .To(*this, 0.f, 1.f, std::max(delay - delayScale, 0.01f),
          [this](float s) {
            node().scale = {s, s};
          })
      .SetDelay(delayScale);
  ResetClash();
  DrawWhole();
  _coolDown = delay;
  // The offset of half the height makes the box start at the root: a height of 400 from a root at
  // 0 is centred on 200.
  if (auto* box = node().Get<engine::BoxCollider>()) {
    box->size = {15, height};
    box->offset = {0, (tfStart ? tfStart->position.y : 0) + height / 2};
  }
  RunOnStart();
}

void UltraBeamVegeto::Step(float dt) {
  if (isEndSkill) return;
  if (_coolDown > 0) {
    _coolDown -= dt;
    return;
  }
  // Reads the flag left by the previous cast, so it must come before the reset below; otherwise
  // the beam would sweep on while locked.
  if (!pushing_) node().rotation -= dt * moveSpeed * _skillDirect;
  pushing_ = false;
  hits_.clear();
  Ray(hits_);
  Walk(hits_, clashRules, [this](BaseCharacter& victim, engine::Vec2 point) { return EndHit(victim, point); });
  ShowKnot(dt);
  if (pushing_)
    DrawTo(meeting_);
  else
    DrawWhole();
}

/// While it pushes, the beam is drawn from its root to the knot, which sits on the other beam a little off its ray.
void UltraBeamVegeto::DrawTo(engine::Vec2 knot) {
  if (!strip_ || strip_->points.size() != 2) return;
  engine::Vec2 root = node().WorldPosition();
  engine::Node& ray = tfStart ? *tfStart : node();
  // A knot behind the root would draw the strip backwards, so the strip is collapsed to a point
  // instead.
  bool ahead = (knot - root).Dot(UpOf(ray)) > 0;
  strip_->points[1] = ahead ? node().WorldMatrix().Inverse().Apply(knot) : engine::Vec2{};
}

void UltraBeamVegeto::DrawWhole() {
  if (strip_ && strip_->points.size() == 2) strip_->points[1] = {0, height};
}

void UltraBeamVegeto::Ray(std::vector<engine::ShapeHit>& into) {
  engine::Node& root = tfStart ? *tfStart : node();
  physics().Raycast(node().WorldPosition(), UpOf(root), height, targetMask, into);
}

// Casts the same ray as the step. Skill colliders are passed over rather than blocking, so a body
// listed after an opposing beam still counts.
bool UltraBeamVegeto::CanHitOppenent() {
  probe_.clear();
  Ray(probe_);
  for (const engine::ShapeHit& hit : probe_) {
    const std::string& tag = hit.collider->node().tag;
    if (!IsOwn(hit) && tag != kKiBlastTag && tag != kKiBeamTag && BodyOf(hit)) return true;
  }
  return false;
}

void UltraGenki::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  if (BaseCharacter* other = opponent()) PointRight(node(), UnitBetween(node().WorldPosition(), other->position()));
  hitData = OwnerHit(HitDataIndexName::ULTIMATE_END);
  node().scale = {0, 0};
  engine::Tweens::In(engine())
      .To(*this, 0.f, 1.f, std::max(delay, 0.01f),
          [this](float s) {
            node().scale = {s, s};
          })
      .SetEase(engine::Ease::OutBack);
  ResetClash();
  _coolDown = delay;
  RunOnStart();
}

void UltraGenki::Step(float dt) {
  if (isEndSkill) return;
  if (_coolDown > 0) {
    _coolDown -= dt;
    return;
  }
  // At a current speed of 100 against a push of 130, a dt of 0.02 moves the ball 0.6 units back.
  // The push is then cleared, so it fades unless the other beam renews it.
  node().SetWorldPosition(node().WorldPosition() + RightOf(node()) * ((currentSpeed - oppSpeed) * dt));
  oppSpeed = 0;
  hits_.clear();
  physics().OverlapCircle(node().WorldPosition(), height, targetMask, hits_);
  Walk(hits_, clashRules, [this](BaseCharacter& victim, engine::Vec2 point) { return EndHit(victim, point); });
  ShowKnot(dt);
}

// Uses the same circle as the flight's cast, so the ball can enter a clash only while it overlaps
// a fighter.
bool UltraGenki::CanHitOppenent() {
  probe_.clear();
  physics().OverlapCircle(node().WorldPosition(), height, targetMask, probe_);
  for (const engine::ShapeHit& hit : probe_)
    if (!IsOwn(hit) && hit.collider->node().tag.empty() && BodyOf(hit)) return true;
  return false;
}

}  // namespace skyrend
