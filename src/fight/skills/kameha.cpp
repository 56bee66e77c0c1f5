/*
 * Grows a beam out of the startPoint node and hits the fighters it covers in spaced beats. Each
 * Step first lets Move change currentDistance by the beam's own speed less the opposing push, then
 * Cast lays a box between the two ends and hands the bodies found to OnBody. The collider and the
 * drawn line are refitted on every move, so they follow the same two nodes. UltraHashirama keeps
 * this cycle and replaces only the aiming and the handling of a contact.
 */
#include "fight/skills/kameha.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/world/line_renderer.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"

namespace skyrend {

// Nodes assigned beforehand are kept; only empty ones are looked up by name. The head's local
// position is noted here, before any move, for OnDisable to put back.
void Kameha::Awake() {
  if (!startPoint) startPoint = node().Find("startPoint");
  if (!midPoint) midPoint = node().Find("midPoint");
  if (!endPoint) endPoint = node().Find("endPoint");
  if (!lineRenderer) lineRenderer = node().GetInChildren<engine::LineRenderer>(true);
  if (endPoint) endPointStart = endPoint->position;
}

void Kameha::OnEnable() { boxCollider2D = node().Get<engine::BoxCollider>(); }

/// A pooled beam starts short again.
void Kameha::OnDisable() {
  if (endPoint) endPoint->position = endPointStart;
  BaseSkill::OnDisable();
}

void Kameha::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  // The turn comes before Reset, which measures the world positions of both ends and fits the line
  // to them.
  Aim();
  hitData = OwnerHit(hitdataIndexName);
  hitNormal = OwnerHit(hitDataIndexNameNormal);
  if (!boxCollider2D) boxCollider2D = node().Get<engine::BoxCollider>();
  oppSpeed = 0;
  hits.Reset();
  isCheckHitKiBeam = canHitOp = isEndSkill = false;
  currentSpeed = moveSpeed;
  Reset();
  RunOnStart();
}

void Kameha::Aim() {
  if (BaseCharacter* other = opponent()) PointRight(node(), other->position() - node().WorldPosition());
}

void Kameha::Reset() {
  moveDirection = node().scale.x > 0 ? 1.f : -1.f;
  currentDistance = startPoint && endPoint ? Distance(startPoint->WorldPosition(), endPoint->WorldPosition()) : 0;
  Resize();
  if (midPoint) midPoint->scale.x = 1;
}

void Kameha::Resize() {
  if (boxCollider2D) {
    boxCollider2D->size.x = currentDistance;
    boxCollider2D->offset = {currentDistance / 2, 0};
  }
  if (lineRenderer && startPoint && endPoint) {
    lineRenderer->points.resize(2);
    lineRenderer->points[0] = startPoint->WorldPosition();
    lineRenderer->points[1] = endPoint->WorldPosition();
  }
}

engine::Vec2 Kameha::Heading() const { return RightOf(startPoint ? *startPoint : node()) * moveDirection; }

void Kameha::Step(float dt) {
  if (isEndSkill || !startPoint || !endPoint) return;
  Move(dt);
  if (started()) Cast();
}

void Kameha::Move(float dt) {
  // At currentSpeed 150 and a frame of 0.02 s the beam gains 9 units; against a push of 200 it
  // loses 3.
  currentDistance += dt * (currentSpeed - oppSpeed) * 3;
  if (!(hitStopMove && hits.hitTime != 0)) {
    // A beam with positive moveSpeed keeps its head one unit short of its length: 100 gives 99.
    float d = moveSpeed > 0 ? currentDistance - 1 : currentDistance;
    endPoint->SetWorldPosition(startPoint->WorldPosition() + Heading() * d);
  }
  Resize();
  oppSpeed = 0;  // an opposing beam must push again every frame
  if (currentDistance <= 0) SendLost();
}

void Kameha::Cast() {
  engine::Vec2 a = startPoint->WorldPosition(), b = endPoint->WorldPosition();
  hits_.clear();
  physics().OverlapBox((a + b) / 2, {Distance(a, b), height}, WorldAngle(*startPoint), targetMask, hits_);
  Walk(hits_, {}, [this](BaseCharacter& victim, engine::Vec2 point) {
    if (!isEndSkill) OnBody(victim, point);
    return false;
  });
}

void Kameha::OnBody(BaseCharacter& victim, engine::Vec2 point) {
  // Any contact slows the beam, even between beats, and overwrites what OwnerPushSpeed had added.
  if (slowWhenHit) currentSpeed = slowSpeed;
  switch (hits.Contact(Now())) {
    case SpacedHits::Beat::End:
      // Set before the hit is dealt, so later bodies in the same Walk are skipped and Step does
      // nothing more.
      isEndSkill = true;
      Deliver(victim, hitData, point, RankFx(hitData), 0);
      SendEnd();
      break;
    case SpacedHits::Beat::Normal:
      Deliver(victim, hitNormal, point, RankFx(hitNormal), 0);
      break;
    case SpacedHits::Beat::None:
      break;
  }
}

engine::Vec2 Kameha::MeetingPoint(engine::Vec2 touched) const { return endPoint ? endPoint->WorldPosition() : touched; }

/// Whether this beam's line reaches a fighter's body, whatever its present length.
bool Kameha::CanHitOppenent() {
  if (!startPoint) return false;
  engine::Vec2 ahead = Heading();
  probe_.clear();
  // Centred 1000 units ahead and 2000 long, the box covers 0 to 2000 units from the start point.
  physics().OverlapBox(startPoint->WorldPosition() + ahead * 1000, {2000, height}, WorldAngle(*startPoint), targetMask,
                       probe_);
  for (const engine::ShapeHit& hit : probe_) {
    const std::string& tag = hit.collider->node().tag;
    if (!IsOwn(hit) && tag != kKiBlastTag && tag != kKiBeamTag && BodyOf(hit)) return true;
  }
  return false;
}

UltraHashirama::UltraHashirama() {
  hits.hitCount = 4;
  hitdataIndexName = HitDataIndexName::ULTIMATE_END;
  hitDataIndexNameNormal = HitDataIndexName::ULTIMATE_NORMAL;
}

void UltraHashirama::Aim() {
  BaseCharacter* other = opponent();
  if (!tfFx || !other) return;
  // The side goes into the y scale: an opponent to the left gives {1, -1}, an equal x gives {1,
  // 1}.
  float side = other->position().x < owner()->position().x ? -1.f : 1.f;
  tfFx->scale = {1, side};
}

void UltraHashirama::OnBody(BaseCharacter& victim, engine::Vec2 point) {
  if (slowWhenHit) currentSpeed = slowSpeed;
  if (!hits.GapPassed(Now())) return;
  if (hits.EndDue()) {
    // The end hit does not go through Contact, so its time is recorded by hand.
    hits.lastHitTime = Now();
    isEndSkill = true;
    Deliver(victim, hitData, point, hitData.hitFx, 0);
    SendEnd();
    return;
  }
  hits.Contact(Now());
  Deliver(victim, hitNormal, point, hits.hitTime == hits.hitCount ? hitData.hitFx : RankFx(hitNormal), 0);
}

}  // namespace skyrend
