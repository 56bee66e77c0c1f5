/*
 * Casts skills that hit through separate striker nodes. StartSkill copies hit records from the
 * owner, instantiates strikers as roots of the scene and passes each its record and start delay
 * through Init; the skill keeps Refs so that OnDisable can clear up. The volleys spare strikers
 * already running, whereas a pair destroys both of its own. A pair works in two stages: Attack2 is
 * invoked after a delay and gives the second striker EndStep as the callback that closes the cast.
 */
#include "fight/skills/unit_volleys.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"
#include "fight/skills/strike_units.h"

namespace skyrend {
namespace {

/// A striker of the template at a world position, as a new root of the skill's scene; null when none is made.
template <class U>
U* MakeUnit(engine::Node& skill, const std::string& name, engine::Vec2 at) {
  engine::Scene* scene = skill.scene();
  engine::Node* made = scene && !name.empty() ? engine::Instantiate(name, *scene) : nullptr;
  if (!made) return nullptr;
  made->SetWorldPosition(at);
  if (U* unit = made->Get<U>()) return unit;
  // A template without the wanted striker type would otherwise leave a stray node in the scene.
  made->Destroy();
  return nullptr;
}

void ShowClose(BaseCharacter& owner) {
  if (owner.isHumanSide() && owner.context().cameraShowP1) owner.context().cameraShowP1(100);
}

void ResetView(BaseCharacter* owner) {
  if (owner && owner->context().resetCameraShow) owner->context().resetCameraShow();
}

}  // namespace

HitData ShareOut(const HitData& hit, int parts) {
  HitData share = hit;
  share.useFxWithRankUp = false;
  share.hitFxs.clear();
  share.pushForce = hit.pushForce / 100;
  // Whole-number division drops the remainder: 103 over 5 parts gives 20 each, 100 in all. The
  // test avoids dividing by zero when a volley has no anchors.
  share.dame = parts > 0 ? hit.dame / parts : 0;
  return share;
}

void UnitVolley::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  ShowClose(owner);
  Invoke("ResetView", timeStartAttack, [this] { ResetView(this->owner()); });
  BaseCharacter* other = opponent();
  if (other) PointRight(node(), UnitBetween(node().WorldPosition(), other->position()));
  hitUnit = ShareOut(OwnerHit(hitName), static_cast<int>(tfUnits.size()));
  units.clear();
  for (size_t i = 0; i < tfUnits.size(); ++i) {
    auto* made = MakeUnit<UltraSkillUnit>(node(), unit, owner.CalculatorSpawnPosition(tfUnits[i]->position));
    if (!made) continue;
    if (other) PointRight(made->node(), other->position() - made->node().WorldPosition());
    // Start times follow the anchor index: 0.5, 0.6, 0.7 s and on with the default timings. A
    // striker that could not be made leaves its slot empty and its share undealt.
    made->Init(owner, hitUnit, timeStartAttack + timeNextAttack * static_cast<float>(i), targetMask);
    units.push_back(made);
  }
}

/// Strikers still waiting to set off are called back; those in flight finish on their own.
void UnitVolley::OnDisable() {
  for (auto& u : units)
    if (u && !u->isRuning()) u->node().Destroy();
  units.clear();
  BaseSkill::OnDisable();
}

void UltraSasuke::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  ShowClose(owner);
  Invoke("ResetView", timeStartAttack, [this] { ResetView(this->owner()); });
  BaseCharacter* other = opponent();
  if (!other) return;
  PointRight(node(), UnitBetween(node().WorldPosition(), other->position()));
  hitUnit = ShareOut(OwnerHit(hitName), unitCount);
  engine::Vec2 p = other->position();
  units.clear();
  for (int i = 0; i < unitCount; ++i) {
    // p was read once, so the strikers fall round where the opponent stood at the cast: for x =
    // 200, between 150 and 250.
    engine::Vec2 at{random().Range(p.x - 50, p.x + 50), p.y + 300};
    auto* made = MakeUnit<UltraSasukeUnit>(node(), unit, at);
    if (!made) continue;
    made->Init(owner, hitUnit, timeStartAttack + timeNextAttack * static_cast<float>(i), targetMask);
    units.push_back(made);
  }
}

void UltraSasuke::OnDisable() {
  for (auto& u : units)
    if (u && !u->isRuning()) u->node().Destroy();
  units.clear();
  BaseSkill::OnDisable();
}

void UnitPair::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitData = OwnerHit(hitdataIndexName);
  hitNormal = OwnerHit(hitDataIndexNameNormal);
  if (LevelsBody()) owner.OnRightBody();
  if (BaseCharacter* other = opponent()) {
    u1 = MakeUnit<UltraSkillUnit1>(node(), unit1, other->position());
    // No callback here, as the cast is closed through the second striker.
    if (u1) u1->Init(owner, hitNormal, 0, targetMask, nullptr);
  }
  Invoke("Attack2", delaySpawnUnit2, [this] { Attack2(); });
}

void UnitPair::Attack2() {
  BaseCharacter* own = owner();
  if (!own) return;
  u2 = MakeUnit<UltraSkillUnit1>(node(), unit2, own->CalculatorSpawnPosition(unit2Pos));
  if (!u2) return;
  PointRight(u2->node(), SecondRight());
  u2->Init(*own, hitData, unit2Delay, targetMask, [this] { EndStep(); });
}

void UnitPair::OnDisable() {
  // Cancelled first, so a pending Attack2 cannot spawn a striker after the teardown.
  CancelInvoke();
  for (auto* u : {u1.get(), u2.get()})
    if (u) u->node().Destroy();
  u1 = u2 = nullptr;
  BaseSkill::OnDisable();
}

void UltraMinato::EndStep() {
  if (BaseCharacter* own = owner()) SpawnFx(fxEnd, own->position(), 0);
  SendEnd();
}

void UltraZeno::StartSkill(BaseCharacter& owner) {
  // Set before the base call schedules Attack2, which reads it through SecondRight; the aim stays
  // as it was at the cast even if the opponent moves during the delay.
  if (BaseCharacter* other = owner.opponent()) u2Right = other->position() - owner.position();
  UnitPair::StartSkill(owner);
}

}  // namespace skyrend
