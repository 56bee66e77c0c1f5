/*
 * Runs three ultimates that deal spaced normal hits and then an end hit, which sends the end of
 * the cast. Two of them move an object and find bodies with a circle cast after the move; the
 * third strikes the opponent's position without a search. StartSkill must reset the beat counter
 * and the end flag, since Step and the casts decide from them what the next contact does. The two
 * that move also carry a life timer, which ends a cast whose end hit never lands.
 */
#include "fight/skills/ultimate_skills.h"

#include "engine/scene/node.h"
#include "fight/arena/map_info.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"

namespace skyrend {
void UltimateAizen::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitData = OwnerHit(HitDataIndexName::ULTIMATE_END);
  hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_NORMAL);
  hits.Reset();
  isEndSkill = false;
  _coolDown = timeLeft + 0.2;
  // The sphere starts on the opponent, so the first Rise carries the victim on from where it
  // stands.
  if (BaseCharacter* other = opponent()) node().SetWorldPosition(other->position());
  RunOnStart();
}

void UltimateAizen::Step(float dt) {
  if (!isEndSkill) {
    Rise(dt);
    Cast();
  }
  _coolDown -= dt;
  if (_coolDown <= 0) SendEnd();
}

/// The opponent rides the sphere until it reaches the top margin.
void UltimateAizen::Rise(float dt) {
  MapInfo* m = Arena();
  BaseCharacter* victim = opponent();
  if (!m || !victim) return;
  engine::Vec2 next = node().WorldPosition() + engine::Vec2{0, moveSpeed * dt};
  // Both nodes move or neither does. With sky at 600 a step to 559 is taken, while one to 560 is
  // refused and leaves them where they were, still being struck.
  if (next.x > m->left + 40 && next.x < m->right - 40 && next.y > m->ground + 40 && next.y < m->sky - 40) {
    node().SetWorldPosition(next);
    victim->node().SetWorldPosition(next);
  }
}

void UltimateAizen::Cast() {
  hits_.clear();
  physics().OverlapCircle(node().WorldPosition(), height, targetMask, hits_);
  Walk(hits_, {}, [this](BaseCharacter& victim, engine::Vec2 point) {
    if (isEndSkill) return true;
    // Contact is asked just while normal beats remain. Once hitTime has reached hitCount, the next
    // body found takes the end hit with no check of spacing.
    if (hits.hitTime < hits.hitCount) {
      if (hits.Contact(Now()) == SpacedHits::Beat::Normal) Deliver(victim, hitNormal, point, RankFx(hitNormal), 2);
      return false;
    }
    Deliver(victim, hitData, point, hitData.hitFx, 2);
    isEndSkill = true;
    SendEnd();
    return true;
  });
}

void UltimateSado::Awake() {
  if (!objHit) objHit = node().Find("objHit");
}

void UltimateSado::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitData = OwnerHit(HitDataIndexName::ULTIMATE_END);
  hitNormal = OwnerHit(HitDataIndexName::ULTIMATE_NORMAL);
  hits.Reset();
  isEndSkill = isHit = false;
  _coolDown = timeLeft + 0.5;
  BaseCharacter* other = opponent();
  // The direction is fixed here, so the fist does not follow an opponent that moves aside. Without
  // an opponent it is zero and the fist hangs in place until its timer runs out.
  direction = other ? UnitBetween(owner.position(), other->position()) : engine::Vec2{};
  RunOnStart();
}

void UltimateSado::Step(float dt) {
  if (!isEndSkill) {
    // isHit stays set for the rest of the cast, so after the first beat the fist strikes from
    // where it stopped, even if the victim gets away.
    if (!isHit) node().SetWorldPosition(node().WorldPosition() + direction * (moveSpeed * dt));
    Cast();
  }
  _coolDown -= dt;
  if (_coolDown <= 0) SendEnd();
}

/// Every result is a target: the fist has no tag rules, so ki balls are passed through, not destroyed.
void UltimateSado::Cast() {
  hits_.clear();
  physics().OverlapCircle(node().WorldPosition(), height, targetMask, hits_);
  for (const engine::ShapeHit& hit : hits_) {
    // After the end hit the remaining results turn to null here, so a second body in the same cast
    // takes nothing.
    BaseCharacter* victim = IsOwn(hit) || isEndSkill ? nullptr : BodyOf(hit);
    if (!victim) continue;
    if (hits.hitTime < hits.hitCount) {
      if (hits.Contact(Now()) != SpacedHits::Beat::Normal) continue;
      Deliver(*victim, hitNormal, hit.point, RankFx(hitNormal), 2);
      if (!isHit && objHit) objHit->SetActive(true);
      isHit = true;
      continue;
    }
    Deliver(*victim, hitData, hit.point, hitData.hitFx, 2);
    isEndSkill = true;
    SendEnd();
  }
}

void UltimateSado::OnDisable() {
  // Hides the impact again, so that the next cast does not begin with it showing.
  if (objHit) objHit->SetActive(false);
  BaseSkill::OnDisable();
}

// There is no life timer here: this skill sends its end with the end hit alone, so the hold lasts
// as long as the beats take.
void UltimateItachi::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitData = OwnerHit(hitdataIndexName);
  hitNormal = OwnerHit(hitDataIndexNameNormal);
  isEndSkill = false;
  hits.Reset();
}

void UltimateItachi::Step(float) {
  BaseCharacter* victim = opponent();
  if (isEndSkill || !victim) return;
  engine::Vec2 p = victim->position();
  switch (hits.Contact(Now())) {
    case SpacedHits::Beat::End:
      isEndSkill = true;
      Deliver(*victim, hitData, p, hitData.hitFx, 0);
      SendEnd();
      return;
    case SpacedHits::Beat::Normal:
      Deliver(*victim, hitNormal, p, hitNormal.hitFx, 0);
      break;
    case SpacedHits::Beat::None:
      break;
  }
  // Sent on steps between beats too; the end case returns earlier, so no hold follows the end
  // message.
  SendHold();
}

}  // namespace skyrend
