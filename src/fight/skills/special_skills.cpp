/*
 * Holds four separate skills that share only the BaseSkill frame and the test for bodies.
 * SkillLighNight strikes in beats along a fixed line, CounterKi is a single shot that ends at the
 * first thing met, and FingerBeam stretches its parts as it lengthens. HitsugayaUltimate first
 * moves both fighters into place, waits in a routine until ready is set, and then strikes the
 * opponent directly without any cast.
 */
#include "fight/skills/special_skills.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "fight/arena/map_info.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"
#include "fight/hits/check_atk_collider.h"

namespace skyrend {
namespace {
// A body here needs a HitboxArea on the collider's own node; balls and beams are ruled out by tag
// first.
bool UntaggedBody(const engine::ShapeHit& hit) {
  const std::string& tag = hit.collider->node().tag;
  return tag != kKiBlastTag && tag != kKiBeamTag && hit.collider->node().Get<HitboxArea>();
}
}  // namespace

void SkillLighNight::Awake() {
  if (!startPoint) startPoint = node().Find("startPoint");
  if (!endPoint) endPoint = node().Find("endPoint");
  if (!lightningBoltPath) lightningBoltPath = node().Find("bolt");
}

/// The gap counts from the last beat of any earlier use, as the pooled object remembers it.
void SkillLighNight::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitData = OwnerHit(hitdataIndexName);
  hitNormal = OwnerHit(hitDataIndexNameNormal);
  hits.hitTime = 0;
  if (lightningBoltPath) lightningBoltPath->SetActive(true);
  isEndSkill = false;
}

void SkillLighNight::Step(float) {
  if (isEndSkill || !startPoint || !endPoint) return;
  engine::Vec2 a = startPoint->WorldPosition(), b = endPoint->WorldPosition();
  hits_.clear();
  physics().OverlapBox((a + b) / 2, {Distance(a, b), height}, WorldAngle(*startPoint), targetMask, hits_);
  Walk(hits_, {}, [this](BaseCharacter& victim, engine::Vec2 point) {
    // One Walk may bring several bodies, so those after the end hit are passed over.
    if (!isEndSkill) OnBody(victim, point);
    return false;
  });
}

void SkillLighNight::OnBody(BaseCharacter& victim, engine::Vec2 point) {
  switch (hits.Contact(Now())) {
    case SpacedHits::Beat::End:
      isEndSkill = true;
      Deliver(victim, hitData, point, hitData.hitFx, 0);
      SendEnd();
      break;
    case SpacedHits::Beat::Normal:
      // Normal beats show the end hit's effect, though their damage data is hitNormal.
      Deliver(victim, hitNormal, point, hitData.hitFx, 0);
      break;
    case SpacedHits::Beat::None:
      break;
  }
}

bool SkillLighNight::CanHitOppenent() {
  if (!startPoint) return false;
  probe_.clear();
  // The probe reaches 2000 units from the start point, however near endPoint is, so it answers for
  // the direction rather than the present reach.
  physics().OverlapBox(startPoint->WorldPosition() + RightOf(*startPoint) * 1000, {2000, height},
                       WorldAngle(*startPoint), targetMask, probe_);
  for (const engine::ShapeHit& hit : probe_)
    if (!IsOwn(hit) && UntaggedBody(hit)) return true;
  return false;
}

void SkillLighNight::OnDisable() {
  // The bolt has its own active flag, so it is switched off here and stays hidden until the next
  // StartSkill.
  if (lightningBoltPath) lightningBoltPath->SetActive(false);
  BaseSkill::OnDisable();
}

void CounterKi::OnSpawned(engine::EffectPool& pool) {
  isCollider = false;
  // The return is booked at spawning, which bounds the life of a shot that meets nothing.
  pool.Despawn(node(), lifeTime);
}

/// Only a shot that met something shows its spark.
void CounterKi::OnDespawned(engine::EffectPool&) {
  if (isCollider) SpawnFx(hitData.hitFx, node().WorldPosition(), 0);
}

void CounterKi::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitData = OwnerHit(HitDataIndexName::COUNTER_ATK);
}

void CounterKi::Step(float dt) {
  engine::Vec2 step = RightOf(node()) * (moveSpeed * dt);
  hits_.clear();
  // The ray is as long as this frame's move, so nothing between the old and new place is jumped
  // over: at speed 600 and 0.02 s it is 12 units.
  physics().Raycast(node().WorldPosition(), RightOf(node()), step.Length(), targetMask, hits_);
  for (const engine::ShapeHit& hit : hits_) {
    if (IsOwn(hit)) continue;
    // Must be set before ReturnToPool, since OnDespawned reads it to decide on the spark.
    isCollider = true;
    if (hit.collider->node().tag == kKiBlastTag) {
      if (BaseSkill* other = SkillOf(hit)) other->GetDestroy();
    } else if (BaseCharacter* victim = BodyOf(hit)) {
      victim->OnGetHit(hitData, node().WorldPosition());
    }
    ReturnToPool();
    return;
  }
  node().SetWorldPosition(node().WorldPosition() + step);
}

void FingerBeam::Awake() {
  if (!startPoint) startPoint = node().Find("startPoint");
  if (!midPoint) midPoint = node().Find("midPoint");
  if (!endPoint) endPoint = node().Find("endPoint");
}

void FingerBeam::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  // The starting length is the three parts unstretched, which matches a middle scale of 1.
  currentDistance = startSprWidth + midSprWidth + endSprWidth;
  moveDirection = node().scale.x > 0 ? 1.f : -1.f;
  Stretch();
  if (midPoint) midPoint->scale.x = 1;
}

void FingerBeam::Step(float dt) {
  currentDistance += moveSpeed * dt;
  Stretch();
  // The middle fills what the two ends leave. With widths 10, 20 and 10, a length of 100 gives
  // (100 - 20) / 20 = 4. A middle width of zero is kept out of the division.
  if (midPoint && midSprWidth > 0) midPoint->scale.x = (currentDistance - startSprWidth - endSprWidth) / midSprWidth;
}

void FingerBeam::Stretch() {
  if (startPoint && endPoint)
    endPoint->SetWorldPosition(startPoint->WorldPosition() + RightOf(*startPoint) * (moveDirection * currentDistance));
  if (auto* box = node().Get<engine::BoxCollider>()) {
    box->size.x = currentDistance;
    box->offset = {currentDistance / 2, 0};
  }
}

void HitsugayaUltimate::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitData = OwnerHit(hitName);
  hitNormal = OwnerHit(hitNormalName);
  hitTime = 0;
  isEndSkill = ready = false;
  // Counts down only once ready is set, so the opening wait does not use it up.
  _coolDown = timeLeft + 0.2;
  lastHitTime = SpacedHits::kNever;
  if (BaseCharacter* victim = opponent()) Stage(owner, *victim);
  StartRoutine(Ready());
}

/// Both sides go to the middle, the owner keeping its side, 200 units out and 50 up.
void HitsugayaUltimate::Stage(BaseCharacter& owner, BaseCharacter& victim) {
  MapInfo* m = Arena();
  // Bounds of -500 to 700 across and -100 to 300 up give the centre (100, 100); an owner on the
  // right then stands at (300, 150). Without an arena the centre is the origin.
  engine::Vec2 c = m ? engine::Vec2{(m->left + m->right) / 2, (m->sky + m->ground) / 2} : engine::Vec2{};
  // The side is read before anyone is moved; equal x counts as right.
  bool ownerRight = owner.position().x >= victim.position().x;
  victim.node().SetWorldPosition(c);
  owner.node().SetWorldPosition({c.x + (ownerRight ? 200.f : -200.f), c.y + 50});
  FightContext& fight = owner.context();
  if (fight.cameraFlash) fight.cameraFlash();
  if (fight.cameraShowP1) fight.cameraShowP1(50);
  // Facing is renewed only after both fighters stand in their new places.
  victim.ForceFacingEnemy();
  owner.ForceFacingEnemy();
  owner.FlipFX(node());
  if (engine::Node* fx = SpawnFx(fxTuTemplate, owner.CalculatorSpawnPosition(fxTuOffset), 0, 0, &owner.node())) {
    PointRight(*fx, owner.GetOpDirection());
    fxTu = fx;
  }
  node().SetWorldPosition(c);
  node().rotation = 0;
  // Taking the size without its sign keeps an earlier mirroring from cancelling this one: a scale
  // of 2 or -2 becomes -2 for an owner on the right.
  float x = std::abs(node().scale.x);
  node().scale.x = ownerRight ? -x : x;
}

engine::Routine HitsugayaUltimate::Ready() {
  co_await engine::Seconds(1);
  ready = true;
  if (BaseCharacter* own = owner(); own && own->context().resetCameraShow) own->context().resetCameraShow();
  RunOnStart();
}

void HitsugayaUltimate::Step(float dt) {
  if (!ready) return;
  BaseCharacter* victim = opponent();
  if (!isEndSkill && victim) Strike(*victim);
  _coolDown -= dt;
  // This ends the skill when there is no opponent to strike or the beats do not finish in time.
  if (_coolDown <= 0) SendEnd();
}

void HitsugayaUltimate::Strike(BaseCharacter& victim) {
  engine::Vec2 p = victim.position();
  engine::Vec2 at{p.x + static_cast<float>(random().Range(-10, 10)), p.y + static_cast<float>(random().Range(-10, 10))};
  // The end hit does not wait for hitTimer: with hitCount 5, it falls on the first step after the
  // fifth normal beat.
  if (hitTime >= hitCount) {
    isEndSkill = true;
    victim.OnGetHit(hitData, at);
    SendEnd();
  } else if (Now() - lastHitTime > hitTimer) {
    ++hitTime;
    lastHitTime = Now();
    victim.OnGetHit(hitNormal, at);
  }
}

void HitsugayaUltimate::OnDisable() {
  BaseSkill::OnDisable();
  engine::EffectPool* pool = Pool();
  if (fxTu && pool) pool->Despawn(*fxTu);
  fxTu = nullptr;
  // Repeated here because the skill may be disabled before Ready has finished its wait and
  // released the camera.
  if (BaseCharacter* own = owner(); own && own->context().resetCameraShow) own->context().resetCameraShow();
}

}  // namespace skyrend
