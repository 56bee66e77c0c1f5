/*
 * Strikes the opponent directly, without a physics search. StartSkill resets the state of the last
 * cast and lets Place set the owner and the object as the style asks; Step then waits out the
 * delay, shows the area effect, strikes and counts down the life. Strike deals hitCount normal
 * hits and then one end hit, which ends the cast.
 */
#include "fight/skills/timed_strike.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "fight/arena/map_info.h"
#include "fight/fighter/base_character.h"
#include "fight/fighter/node_geometry.h"

namespace skyrend {

// The direction runs from the target to the mover: with the target at x 200, the mover at x 100 on
// the same height and distance 40, the mover lands at x 160.
void OwnerTo(BaseCharacter& mover, engine::Vec2 target, float distance) {
  mover.TeleportTo(target + UnitBetween(target, mover.position()) * distance);
}

// The style is kept by reference, so it must outlive the skill; pass a constant with static
// lifetime, not a temporary.
TimedStrike::TimedStrike(const TimedStrikeStyle& style)
    : hitName(style.ultimateRecords ? HitDataIndexName::ULTIMATE_END : HitDataIndexName::KAME_END),
      hitNormalName(style.ultimateRecords ? HitDataIndexName::ULTIMATE_NORMAL : HitDataIndexName::KAME_NORMAL),
      style_(style) {}

void TimedStrike::StartSkill(BaseCharacter& owner) {
  BaseSkill::StartSkill(owner);
  hitData = OwnerHit(hitName);
  hitNormal = OwnerHit(hitNormalName);
  hitTime = 0;
  lastHitTime = SpacedHits::kNever;
  isEndSkill = false;
  areaShown_ = false;
  // Step leaves this untouched during the delay: with timeLeft 1 and delay 0.5 the cast ends about
  // 1.7 s after the start, unless the end hit comes sooner.
  _coolDown = timeLeft + 0.2;
  timeDelay = style_.delay;
  Place();
  if (style_.selfReturn > 0) ReturnToPool(style_.selfReturn);
  RunOnStart();
}

void TimedStrike::Place() {
  BaseCharacter& own = *owner();
  BaseCharacter* other = opponent();
  if (!other) return;
  engine::Vec2 target = other->position();
  MapInfo* arena = Arena();
  if (style_.ownerBeyond && arena) {
    engine::Vec2 past = target + UnitBetween(own.position(), target) * 50;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With left 0 and right 60 the bounds would be 40 and 20; max makes both 40.
    own.node().SetWorldPosition(
        {std::clamp(past.x, arena->left + 40, std::max(arena->left + 40, arena->right - 40)),
         std::clamp(past.y, arena->ground + 40, std::max(arena->ground + 40, arena->sky - 40))});
  } else if (style_.ownerTo >= 0) {
    OwnerTo(own, target, style_.ownerTo);
  }
  if (style_.skill == TimedStrikeStyle::Skill::ToOpponent) node().SetWorldPosition(target);
  if (style_.skill == TimedStrikeStyle::Skill::OnOwner) {
    MoveUnder(own.node());
    // Position is relative to the new parent, so zero puts the object on the owner, and it must be
    // set after MoveUnder.
    node().position = {};
  }
  if (style_.unturned) node().rotation = 0;
  if (style_.unitScale) node().scale = {1, 1};
  if (style_.uprightScale) node().scale.y = std::abs(node().scale.y);
}

void TimedStrike::Step(float dt) {
  // The step that uses up the delay returns too, so the first strike falls on the step after it.
  if (timeDelay > 0) {
    timeDelay -= dt;
    return;
  }
  if (style_.areaFx && !areaShown_) {
    areaShown_ = true;
    if (BaseCharacter* other = opponent())
      if (engine::Node* area = SpawnFx(hitFx, other->position(), 3)) area->scale.y = std::abs(area->scale.y);
  }
  if (!isEndSkill) Strike();
  _coolDown -= dt;
  if (_coolDown <= 0) SendEnd();
}

void TimedStrike::Strike() {
  BaseCharacter* victim = opponent();
  if (!victim) return;
  // Tested before the spacing, so the end hit does not wait for hitTimer. With hitCount 5 there
  // are five spaced hits, and the sixth comes on the next step.
  if (hitTime >= hitCount) {
    isEndSkill = true;
    engine::Vec2 at = StrikePoint();
    victim->OnGetHit(hitData, at);
    SpawnFx(EffectOf(style_.endFx, hitData), at, 2);
    SendEnd();
    return;
  }
  if (Now() - lastHitTime <= hitTimer) return;
  ++hitTime;
  lastHitTime = Now();
  engine::Vec2 at = StrikePoint();
  victim->OnGetHit(hitNormal, at);
  SpawnFx(EffectOf(style_.normalFx, hitNormal), at, 2);
}

engine::Vec2 TimedStrike::StrikePoint() {
  // The shove comes before the position is read, so the hit and its effect land where the opponent
  // now stands.
  if (style_.jostle) RandomMoveOpponent();
  engine::Vec2 p = opponent()->position();
  float a = static_cast<float>(random().Range(-10, 10));
  float b = static_cast<float>(random().Range(-10, 10));
  return {p.x + a, p.y + b};
}

std::string TimedStrike::EffectOf(TimedStrikeStyle::Fx fx, const HitData& hit) const {
  switch (fx) {
    case TimedStrikeStyle::Fx::Rank:
      return RankFx(hit);
    case TimedStrikeStyle::Fx::Plain:
      return hitData.hitFx;
    case TimedStrikeStyle::Fx::None:
      break;
  }
  return {};
}

}  // namespace skyrend
