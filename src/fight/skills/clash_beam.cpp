#include "fight/skills/clash_beam.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"

namespace skyrend {

void ClashBeam::ResetClash() {
  oppSpeed = 0;
  isCheckHitKiBeam = canHitOp = isEndSkill = false;
  currentSpeed = moveSpeed;
  pushed_ = nullptr;
  pushing_ = false;
}

bool ClashBeam::OnBeam(BaseSkill& beam) {
  if (beam.owner() == owner()) return false;
  if (canHitOp) {
    if (pushed_.get() != &beam) return false;
    beam.OppenentPushSpeed(currentSpeed);
    pushing_ = true;
    return true;
  }
  isCheckHitKiBeam = true;
  if (!beam.CanHitOppenent() || !CanHitOppenent()) return false;
  canHitOp = true;
  engine::LogInfo("Beam clash: {} against {}", node().name(), beam.node().name());
  pushed_ = &beam;
  pushing_ = true;
  beam.OppenentPushSpeed(currentSpeed);
  SendHold();
  return true;
}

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
}

void UltraBeamVegeto::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  _skillDirect = owner.Flip() ? -1.f : 1.f;
  engine::Vec2 up = owner.Up();
  PointRight(node(), {up.y, -up.x});  // the object's up is the owner's
  if (tfStart && tfEnd) tfEnd->SetWorldPosition(tfStart->WorldPosition() + UpOf(*tfStart) * height);
  hitData = OwnerHit(HitDataIndexName::ULTIMATE_END);
  node().scale = {0, 0};
  engine::Tweens::In(engine())
      .To(*this, 0.f, 1.f, std::max(delay - delayScale, 0.01f),
          [this](float s) {
            node().scale = {s, s};
          })
      .SetDelay(delayScale);
  ResetClash();
  _coolDown = delay;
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
  if (!pushing_) node().rotation -= dt * moveSpeed * _skillDirect;
  pushing_ = false;
  hits_.clear();
  Ray(hits_);
  Walk(hits_, clashRules, [this](BaseCharacter& victim, engine::Vec2 point) { return EndHit(victim, point); });
}

void UltraBeamVegeto::Ray(std::vector<engine::ShapeHit>& into) {
  engine::Node& root = tfStart ? *tfStart : node();
  physics().Raycast(node().WorldPosition(), UpOf(root), height, targetMask, into);
}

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
  node().SetWorldPosition(node().WorldPosition() + RightOf(node()) * ((currentSpeed - oppSpeed) * dt));
  oppSpeed = 0;
  hits_.clear();
  physics().OverlapCircle(node().WorldPosition(), height, targetMask, hits_);
  Walk(hits_, clashRules, [this](BaseCharacter& victim, engine::Vec2 point) { return EndHit(victim, point); });
}

bool UltraGenki::CanHitOppenent() {
  probe_.clear();
  physics().OverlapCircle(node().WorldPosition(), height, targetMask, probe_);
  for (const engine::ShapeHit& hit : probe_)
    if (!IsOwn(hit) && hit.collider->node().tag.empty() && BodyOf(hit)) return true;
  return false;
}

}  // namespace skyrend
