/*
 * Carries out four kinds of attack that differ mainly in what paces them. One deals its blow
 * inside its start; two count beats in their per-frame step, with a timer that ends the cast even
 * if the beats never finish; the last runs a routine that sleeps between strikes. All read their
 * damage from the owner's hit records at run time and look the opponent up again as they go, since
 * it may be gone.
 */
#include "fight/skills/kame_skills.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/templates/effect_pool.h"
#include "fight/arena/map_info.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"
#include "fight/skills/timed_strike.h"

namespace skyrend {

void KameSado::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  HitData base = OwnerHit(hitName);
  // Works on a copy, so the record keeps its own push and damage: damage of 100 becomes 150 here,
  // and the push a hundredth.
  hitData = base;
  hitData.useFxWithRankUp = false;
  hitData.hitFxs.clear();
  hitData.pushForce = base.pushForce / 100;
  hitData.dame = base.dame * 3 / 2;
  BaseCharacter* victim = opponent();
  if (!victim) return;
  OwnerTo(owner, victim->position(), 10);
  node().SetWorldPosition(victim->position());
  RunOnStart();
  victim->OnGetHit(hitData, victim->position());
  SendEnd();
}

void KameAizen2::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitData = OwnerHit(HitDataIndexName::ULTIMATE_END);
  hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_NORMAL);
  hits.Reset();
  isEndSkill = reachTarget = false;
  _coolDown = timeLeft + 0.2;
  BaseCharacter* other = opponent();
  // The aim is taken once and never corrected in flight; with no opponent it is zero and the
  // strike stays where it is.
  direction = other ? UnitBetween(node().WorldPosition(), other->position()) : engine::Vec2{};
  RunOnStart();
}

void KameAizen2::Step(float dt) {
  if (!isEndSkill) {
    if (!reachTarget) node().SetWorldPosition(node().WorldPosition() + direction * (moveSpeed * dt));
    Cast();
  }
  _coolDown -= dt;
  if (_coolDown <= 0) SendEnd();
}

void KameAizen2::Cast() {
  hits_.clear();
  physics().OverlapBox(node().WorldPosition(), size, 0, targetMask, hits_);
  // Judged afresh on every cast, so the strike flies on again if the opponent slips out of the
  // box.
  reachTarget = false;
  for (const engine::ShapeHit& hit : hits_) {
    if (IsOwn(hit) || isEndSkill) continue;
    reachTarget = true;
    Lift();
    BaseCharacter* victim = BodyOf(hit);
    if (!victim) continue;
    // The end hit waits for no gap: with a count of 5, the first body contact after the fifth
    // normal hit deals it.
    if (hits.hitTime >= hits.hitCount) {
      Deliver(*victim, hitData, hit.point, hitData.hitFx, 2);
      isEndSkill = true;
      SendEnd();
    } else if (hits.GapPassed(Now())) {
      hits.Contact(Now());
      Deliver(*victim, hitNormal, hit.point, RankFx(hitNormal), 2);
    }
  }
}

// A move that would leave the 40-unit margin is dropped whole, not clamped: an opponent 30 above
// the ground would reach 35 at most, so it stays put, sideways too.
void KameAizen2::Lift() {
  BaseCharacter* victim = opponent();
  MapInfo* m = Arena();
  if (!victim || !m) return;
  engine::Vec2 p = victim->position();
  float x = p.x + random().Range(-10.f, 10.f), y = p.y + random().Range(3.f, 5.f);
  if (x > m->left + 40 && x < m->right - 40 && y > m->ground + 40 && y < m->sky - 40)
    victim->node().SetWorldPosition({x, y});
}

void KameHitsugaya::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitTime = 0;
  lastHitTime = 0;
  // This flag belongs to the barrage and hides the base class's method of the same name.
  started = false;
  _coolDown = timeLeft + 0.2;
  hitData = OwnerHit(hitName);
  RunOnStart();
}

/// Here the last-hit time counts the time since the last ball.
void KameHitsugaya::Step(float dt) {
  lastHitTime += dt;
  BaseCharacter* victim = opponent();
  // The delay holds only the first beat. By then more than hitTimer has gone by, so that beat
  // fires at once, and the flag keeps the delay from applying again after the counter is zeroed.
  bool waiting = !started && lastHitTime < startDelay;
  if (victim && !waiting && hitTime < hitCount) {
    started = true;
    if (lastHitTime > hitTimer) {
      ++hitTime;
      lastHitTime = 0;
      // The last beat is the direct hit, so a count of 10 means nine balls. With the defaults it
      // falls at about 1 + 9 × 0.15 = 2.35 s, inside the 3.2 s limit.
      if (hitTime >= hitCount) {
        victim->OnGetHit(hitData, victim->position());
        SendEnd();
      } else {
        Fire(*victim);
      }
    }
  }
  _coolDown -= dt;
  if (_coolDown <= 0) SendEnd();
}

void KameHitsugaya::Fire(BaseCharacter& victim) {
  engine::Vec2 at = victim.position() + engine::Vec2{Offset(), Offset()};
  engine::Node* ball = SpawnFx(kiBlast, at, 0);
  KiBlast* skill = ball ? ball->Get<KiBlast>() : nullptr;
  if (!skill) return;
  PointRight(*ball, victim.position() - at);
  skill->StartSkill(*owner());
}

// Keeps each axis at least 100 units off, so a ball never appears on top of the opponent.
float KameHitsugaya::Offset() {
  bool negative = random().Range(0, 100) <= 50;
  float magnitude = static_cast<float>(random().Range(100, 300));
  return negative ? -magnitude : magnitude;
}

void StrikeSeriesBall::SpawnHitFx() {
  BaseCharacter* victim = opponent();
  if (!victim) return;
  // Spawned with no lifetime, so the series has to give the effect back itself.
  fxTrans = SpawnFx(hitFx.templateName, victim->position(), 0);
  if (fxTrans && ultimate_) fxTrans->scale.y = std::abs(fxTrans->scale.y);
  StartRoutine(Series());
}

engine::Routine StrikeSeriesBall::Series() {
  HitData_ = OwnerHit(ultimate_ ? HitDataIndexName::ULTIMATE_END : HitDataIndexName::KAME_END);
  HitNormal = OwnerHit(ultimate_ ? HitDataIndexName::ULTIMATE_NORMAL : HitDataIndexName::KAME_NORMAL);
  for (int i = 0; i < strikes_; ++i) {
    // Checked on every pass because either fighter may fall during a wait; a pass without a target
    // still uses up a strike.
    if (BaseCharacter* victim = opponent(); victim && owner() && !owner()->isDead()) {
      RandomMoveOpponent();
      // Read after the jostle, so that the hit lands where the opponent now is.
      engine::Vec2 p = victim->position();
      engine::Vec2 at{p.x + static_cast<float>(random().Range(-10, 10)),
                      p.y + static_cast<float>(random().Range(-10, 10))};
      Deliver(*victim, HitNormal, at, RankFx(HitNormal), 2);
    }
    // Ten strikes take roughly 0.5 to 1 s and twenty 1 to 2 s, which the ball has to outlast for
    // the effect to be returned below.
    co_await engine::Seconds(random().Range(0.05f, 0.1f));
  }
  if (fxTrans)
    if (engine::EffectPool* pool = Pool()) pool->Despawn(*fxTrans);
  fxTrans = nullptr;
}

}  // namespace skyrend
