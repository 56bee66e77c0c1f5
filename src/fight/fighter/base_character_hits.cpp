#include "core/catalogue/config_hero_data.h"
#include "core/match/game_manager.h"
#include "engine/core/log.h"
#include "fight/fighter/base_character.h"
#include "fight/hits/damage_rules.h"

namespace skyrend {

/// The attacker's side of a melee hit: a strong attack does not cut into the other side's combo, a counter stance
/// takes the hit, a block turns it, and otherwise it lands with its effect and sound. The other side then settles
/// what the hit does to it.
void BaseCharacter::hitOpponent(engine::Vec2 position) {
  BaseCharacter* other = opponent();
  if (!other) return;
  if (stateID() == StateID::SuperMoveStateID && other->stateID() == StateID::AtkComboStateID) return;
  if (currentHitDataIndex == HitDataIndexName::NONE) return;
  const HitData* hit = GetHitData(currentHitDataIndex);
  if (!hit) {
    engine::LogError("{}", kHitIndexNames[static_cast<size_t>(currentHitDataIndex)]);
    return;
  }
  bool countered = other->canCounterAtk && other->stateID() == StateID::CounterStateID && hit->canCounter;
  bool blocked = !countered && other->stateID() == StateID::BlockStateID && !hit->canBreakBlock;
  bool inCombo = stateID() == StateID::AtkComboStateID;
  if (blocked) {
    AtkReloadParam turned(false, true);
    currentState_->ReloadState(&turned);
    if (inCombo) {
      if (other->fx) other->fx->SpawnBlockFX(other->position(), other->Right());
      PlaySound(SoundIndex::HIT_3);
    }
  } else if (!countered) {
    if (!hit->hitFx.empty() && fx) fx->SpawnHitFX(*hit, position + GetOpDirection() * 10.f);
    PlaySound(hit->hitSound);
    AtkReloadParam landed(true, false);
    if (inCombo) currentState_->ReloadState(&landed);
  }
  if (currentHitDataIndex == HitDataIndexName::SUPER_ATK_PUSH) currentState_->ReloadState(nullptr);
  other->OnGetHit(*hit, position);
}

void BaseCharacter::OnGetHit(const HitData& hit, engine::Vec2 position) {
  switch (hit.hitType) {
    case HitType::Normal:
      OnGetReactingHit(hit, position, states.hitNormalState.get(), true);
      break;
    case HitType::Hard:
      OnGetReactingHit(hit, position, states.hitHardState.get(), false);
      break;
    case HitType::Broken:
      OnGetDame(hit, false);
      EnterHitState(hit, states.hitNormalState.get());
      break;
  }
  if (hit.hitDirection == HitDirection::None) return;
  FightContext& c = context();
  if (c.shakeCamera) c.shakeCamera(hit.hitType == HitType::Hard);
  if (isHumanSide_ && c.hapticPulse) c.hapticPulse();
}

/// A normal or hard hit: turned by a block, answered by a counter in its window, or taken.
void BaseCharacter::OnGetReactingHit(const HitData& hit, engine::Vec2 position, HitStateBase* hitState,
                                     bool counterFx) {
  if (stateID() == StateID::BlockStateID) {
    OnGetDame(hit, true);
    currentState_->ReloadState(nullptr);
  } else if (stateID() == StateID::CounterStateID && canCounterAtk && hit.canCounter) {
    ReplyToCounter(position, counterFx);
  } else {
    OnGetDame(hit, false);
    EnterHitState(hit, hitState);
  }
}

/// The counter costs nothing and strikes back at once with this fighter's own COUNTER hit.
void BaseCharacter::ReplyToCounter(engine::Vec2 position, bool withFx) {
  const HitData* reply = GetHitData(HitDataIndexName::COUNTER);
  if (!reply) engine::LogError("{} has no COUNTER hit to answer with", currentPowerData().heroDataRecord.name);
  if (reply && opponent()) opponent()->OnGetHit(*reply, {});
  currentState_->ReloadState(nullptr);
  if (reply && withFx && !reply->hitFx.empty() && fx) fx->SpawnHitFX(*reply, position + GetOpDirection());
}

/// A second hit of the same kind restarts the reaction in place, so the other side is not told of a new state.
void BaseCharacter::EnterHitState(const HitData& hit, HitStateBase* hitState) {
  if (!hitState) return;
  hitState->hitData = hit;
  if (currentState_ == hitState)
    hitState->ReloadState(nullptr);
  else
    ChangeState(*hitState);
}

void BaseCharacter::OnGetDame(const HitData& hit, bool isHitBlock) {
  if (isHitBlock && fx) fx->SpawnBlockFX(position(), Right());
  FightContext& c = context();
  if (isHumanSide_) {
    if (!HumanTakesDamage(trainingMode, c.isFighting, c.IsTutorial(), _hp, maxHP)) return;
    HP(_hp - HumanDamage(hit.getDamage_NPC(c.Scaling()), isHitBlock));
    return;
  }
  const CharacterInfo* leader = c.game && c.heroes ? c.heroes->Hero(c.game->player()) : nullptr;
  BaseCharacter* human = opponent();
  int base = leader ? hit.getDamage(human ? human->Level : 0, leader->heroDataRecord) : hit.dame;
  if (!ComputerTakesDamage(trainingMode, c.ultraTutorial)) return;
  HP(_hp - ComputerDamage(base, isHitBlock, isBoosterPower, c.Talent(ETalent::DMG_BOOSTER)));
}

}  // namespace skyrend
