/*
 * Gives skills their common ground: an owner, a step per frame while that owner lives, and a way
 * back to the pool. A skill must be started or given an owner before it steps. What it touches is
 * sorted into its own parts, other skills and bodies, and a hit on a body goes to the victim along
 * with an effect. News for the caster travels as a message to the owner's current state. A small
 * timer at the end spaces out repeated hits.
 */
#include "fight/skills/base_skill.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/templates/effect_pool.h"
#include "engine/templates/templates.h"
#include "fight/arena/map_info.h"
#include "fight/fighter/base_character.h"
#include "fight/hits/check_atk_collider.h"

namespace skyrend {

void BaseSkill::StartSkill(BaseCharacter& owner) {
  owner_ = &owner;
  started_ = true;
  // The skill's own layer is joined to the owner's targets, so its own colliders can turn up among
  // the hits; Sort drops those first.
  targetMask = engine::LayerBit(node().layer) | owner.opMask;
}

void BaseSkill::TakeOwner(BaseCharacter& owner, engine::LayerMask mask) {
  owner_ = &owner;
  started_ = true;
  targetMask = mask;
}

BaseCharacter* BaseSkill::opponent() const {
  BaseCharacter* own = owner();
  return own ? own->opponent() : nullptr;
}

/// A skill whose owner has fallen or gone stops where it is and goes back, before it can reach into the fighter.
void BaseSkill::Update() {
  if (!started_) return;
  BaseCharacter* own = owner();
  if (!own || own->isDead()) {
    started_ = false;
    OnOwnerGone();
    return;
  }
  Step(engine().time().deltaTime);
}

void BaseSkill::OnDisable() {
  // Changing the parent can switch the node off and on; the flag set in MoveUnder keeps that from
  // ending the skill and running its end actions.
  if (moving_) return;
  started_ = false;
  for (auto& action : OnEnd)
    if (action) action();
}

void BaseSkill::MoveUnder(engine::Node& parent) {
  moving_ = true;
  node().SetParent(parent);
  moving_ = false;
}

void BaseSkill::SendEnd() { Message(true, false, false); }
void BaseSkill::SendHold() { Message(false, true, false); }
void BaseSkill::SendLost() { Message(true, true, true); }

void BaseSkill::Message(bool endSkill, bool hitSuperSkill, bool loseHitFight) {
  BaseCharacter* own = owner();
  if (!own || !own->currentState()) return;
  // The message lives on the stack for this one call, so a state must copy what it needs and not
  // keep the pointer.
  SuperSkillReloadParam message(endSkill, hitSuperSkill, loseHitFight);
  own->currentState()->ReloadState(&message);
}

void BaseSkill::RandomMoveOpponent() {
  BaseCharacter* victim = opponent();
  MapInfo* arena = Arena();
  if (!victim || !arena) return;
  engine::Vec2 p = victim->position();
  float x = p.x + static_cast<float>(random().Range(-30, 30));
  float y = p.y + static_cast<float>(random().Range(-30, 30));
  // The shifted point is held 40 inside the arena's edges: with the right edge at 500, a victim at
  // 450 shifted by 25 would reach 475 and is put at 460. The lower bound is applied last, so it
  // wins if the two ever cross.
  x = std::max(std::min(x, arena->right - 40), arena->left + 40);
  y = std::max(std::min(y, arena->sky - 40), arena->ground + 40);
  victim->node().SetWorldPosition({x, y});
}

// Climbing the parents makes a collider on any child, however deep, count as the skill's own.
bool BaseSkill::IsOwn(const engine::ShapeHit& hit) const {
  for (const engine::Node* n = &hit.collider->node(); n; n = n->parent())
    if (n == &node()) return true;
  return false;
}

BaseSkill* BaseSkill::SkillOf(const engine::ShapeHit& hit) { return hit.collider->node().GetInParent<BaseSkill>(); }

BaseCharacter* BaseSkill::BodyOf(const engine::ShapeHit& hit) {
  auto* area = hit.collider->node().Get<HitboxArea>();
  return area ? area->parent() : nullptr;
}

// The order matters: own parts are dropped before anything else, and a ki blast is used up without
// being looked at as a body. A beam stops the walk only if the rule returns true; otherwise it
// falls through to the body test, where the victim is null for a collider without a hitbox area.
BaseSkill::Sorted BaseSkill::Sort(const engine::ShapeHit& hit, const WalkRules& rules) {
  if (IsOwn(hit)) return {};
  const std::string& tag = hit.collider->node().tag;
  if (tag == kKiBlastTag && rules.destroyKiBlasts) {
    if (BaseSkill* ball = SkillOf(hit)) ball->GetDestroy();
    return {};
  }
  if (tag == kKiBeamTag && rules.onBeam) {
    BaseSkill* beam = SkillOf(hit);
    if (beam && rules.onBeam(*beam, hit.point)) return {.stop = true};
  }
  return {.victim = BodyOf(hit)};
}

void BaseSkill::RunOnStart() {
  for (auto& action : OnStart)
    if (action) action();
}

HitData BaseSkill::OwnerHit(HitDataIndexName name) const {
  const HitData* hit = owner() ? owner()->GetHitData(name) : nullptr;
  // A missing hit becomes a blank one carrying just the name asked for, so callers need no null
  // test.
  return hit ? *hit : HitData{.index = name};
}

std::string BaseSkill::RankFx(const HitData& hit) const {
  if (!hit.useFxWithRankUp) return hit.hitFx;
  int rank = owner() ? owner()->rankUp : 0;
  // With three ranked effects, rank 2 takes the last one, while rank 3 or a negative rank falls
  // back to the plain effect.
  return rank >= 0 && rank < static_cast<int>(hit.hitFxs.size()) ? hit.hitFxs[rank] : hit.hitFx;
}

void BaseSkill::Deliver(BaseCharacter& victim, const HitData& hit, engine::Vec2 point, const std::string& fx,
                        double fxLife) {
  victim.OnGetHit(hit, point);
  SpawnFx(fx, point, fxLife);
}

engine::EffectPool* BaseSkill::Pool() const {
  if (BaseCharacter* own = owner())
    if (auto* pool = own->node().GetInChildren<engine::EffectPool>(true)) return pool;
  return engine::EffectPool::Named("InGameEffect");
}

engine::Node* BaseSkill::SpawnFx(const std::string& name, engine::Vec2 at, double life, float rotation,
                                 engine::Node* parent) {
  engine::EffectPool* pool = Pool();
  if (name.empty() || !pool || !engine::Templates::Has(name)) return nullptr;
  engine::Node* fx = pool->Spawn(name, at, rotation, parent);
  // A life of zero or less sets no timer, so the effect stays until something else returns it.
  if (fx && life > 0) pool->Despawn(*fx, life);
  return fx;
}

void BaseSkill::ReturnToPool(double seconds) {
  engine::EffectPool* pool = node().GetInParent<engine::EffectPool>();
  // The pool above the node is tried first, then the owner's or the shared one. A node that
  // neither has handed out is simply switched off, at once or after the delay.
  if (!pool || !pool->IsSpawned(node())) pool = Pool();
  if (pool && pool->IsSpawned(node())) {
    seconds > 0 ? pool->Despawn(node(), seconds) : pool->Despawn(node());
    return;
  }
  if (seconds > 0)
    Invoke("ReturnToPool", seconds, [this] { node().SetActive(false); });
  else
    node().SetActive(false);
}

double BaseSkill::Now() const { return engine().time().time; }
MapInfo* BaseSkill::Arena() const { return MapInfo::Find(engine()); }
engine::Random& BaseSkill::random() const { return engine().random(); }
engine::Physics& BaseSkill::physics() const { return engine::Physics::Of(engine()); }

SpacedHits::Beat SpacedHits::Contact(double now) {
  // The end is tested before the gap, so it is reported even when the last hit was a moment ago.
  // Only a normal beat counts a hit and restarts the gap.
  if (EndDue()) return Beat::End;
  if (!GapPassed(now)) return Beat::None;
  ++hitTime;
  lastHitTime = now;
  return Beat::Normal;
}

float SpacedHits::Gap() const {
  // The hits landed so far pick the gap: with custom gaps of 0.1 and 0.3 and a plain one of 0.5,
  // counts 0 and 1 give 0.1 and 0.3, and from 2 on it is 0.5.
  if (useHitTimerCustom && hitTime < static_cast<int>(hitTimerCustom.size())) return hitTimerCustom[hitTime];
  return hitTimer;
}

}  // namespace skyrend
