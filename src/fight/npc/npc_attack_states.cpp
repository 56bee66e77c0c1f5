/*
 * Runs the computer fighter's attacks, from the melee combo to the ultimate. The simpler states
 * leave the blow to their shared bases and compare _runStateTime with their data to decide when to
 * ask the AI for a next move or to end. Beam and ultimate share NpcStrongSkillState: entering pays
 * the ki, each step spawns what is due and launches the projectile, ReloadState takes the skill's
 * reports, and leaving cleans up. Starting a skill can itself change the state, so Launch checks
 * that the cast is still current.
 */
#include "fight/npc/npc_attack_states.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/catalogue/character_info.h"
#include "core/match/game_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/fighter/hero_animator.h"
#include "fight/fighter/skill_launcher.h"
#include "fight/npc/npc_control.h"

namespace skyrend {
namespace {

engine::Vec2 UnitBetween(engine::Vec2 from, engine::Vec2 to) {
  engine::Vec2 d = to - from;
  // Points that nearly coincide have no direction; the zero vector avoids dividing by zero.
  float length = d.Length();
  return length < 0.00001f ? engine::Vec2{} : d / length;
}

// Takes any settings type with these field names, so one cast serves beam and ultimate. The
// initialisers must keep the order in which StrongSkillData declares its fields, or this does not
// compile.
template <class Settings>
StrongSkillData CopySkill(const Settings& s) {
  return {.anim = s.anim,
          .projectile = s.projectile,
          .prepareFx = s.prepareFx,
          .auraFx = s.auraFx,
          .endTime = s.endTime,
          .chargeEnergyTime = s.chargeEnergyTime,
          .pushSpeed = s.pushSpeed,
          .kiCost = s.kiCost,
          .flash = s.flash,
          .flashDelta = s.flashDelta,
          .zoomSize = s.zoomSize,
          .hasRanger = s.hasRanger,
          .ranger = s.ranger};
}

}  // namespace

// Melee combo.

NpcAtkComboState::NpcAtkComboState(NpcControl& npc, int comboIndex)
    : AtkComboStateBase(npc, comboIndex), NpcStateTools(npc) {}

void NpcAtkComboState::EnterState() {
  // Cleared on every entry; otherwise a later run of this combo step would never ask the AI.
  isAiThinking = false;
  AtkComboStateBase::EnterState();
}

void NpcAtkComboState::CheckNextState() {
  if (_runStateTime > stateData.endTime) return ToIdle();
  if (_runStateTime <= stateData.changeTime || isAiThinking) return;
  // Limits the AI to one question per entry. It is set before the call so that, should the answer
  // enter this state again, the reset in EnterState is not overwritten.
  isAiThinking = true;
  if (Ai()) Ai()->AtkComboThinking(_comboIndex, _isHitOP, _isHitBlock);
}

// Teleport dash.

NpcDashState::NpcDashState(NpcControl& npc) : DashStateBase(npc), NpcStateTools(npc) {}

bool NpcDashState::CanEnterState() const {
  BaseCharacter* other = npc().opponent();
  // Without an opponent, or while the opponent cannot be dashed at, the dash is refused before the
  // shared conditions are looked at.
  return other && other->canBeDashAtk && DashStateBase::CanEnterState();
}

void NpcDashState::CheckNextState() {
  if (_runStateTime > stateData.endTime) return EndCurrentTask();
  // There is no once-only flag as in the combo: the AI is asked on each step after changeTime
  // until the state changes or endTime passes.
  if (_runStateTime > stateData.changeTime && Ai()) Ai()->DashAtkThinging();
}

// Strong attack.

NpcSuperMoveState::NpcSuperMoveState(NpcControl& npc) : SuperMoveStateBase(npc), NpcStateTools(npc) {}

void NpcSuperMoveState::CheckNextState() {
  // A hit leaves the next move to the AI once endAtkTime has passed, and endMoveTime no longer
  // counts. A miss simply ends the task at endMoveTime.
  if (_isHitOP) {
    if (_runStateTime > stateData.endAtkTime && Ai()) Ai()->StrongAtkThinging();
  } else if (_runStateTime > stateData.endMoveTime) {
    EndCurrentTask();
  }
}

// Counter.

NpcCounterState::NpcCounterState(NpcControl& npc) : CounterStateBase(npc), NpcStateTools(npc) {}

void NpcCounterState::CheckNextState() {
  // Once the counter has been triggered, endTime is not looked at and the AI decides what follows.
  if (counterActive) {
    if (_runStateTime > stateData.counterTime && Ai()) Ai()->CounterThinging();
  } else if (_runStateTime > stateData.endTime) {
    EndCurrentTask();
  }
}

// Ki blast.

NpcPhiTieuState::NpcPhiTieuState(NpcControl& npc) : PhiTieuStateBase(npc), NpcStateTools(npc) {}

void NpcPhiTieuState::ResetMove() {
  // Flipped before the throw, so successive blasts alternate between the two animations.
  isLeftHand = !isLeftHand;
  Throw(isLeftHand ? "Normal_Skill_0" : "Normal_Skill_1");
}

void NpcPhiTieuState::CheckNextState() {
  if (_runStateTime > stateData.endTime && Ai()) Ai()->PhiTieuThinging();
}

// Beam and ultimate.

NpcStrongSkillState::NpcStrongSkillState(NpcControl& npc, StateID id) : NpcState(npc, id) {
  prepareFxSpawn.reserve(8);
  auraFxSpawn.reserve(8);
}

// Reads stateData, so LoadData must copy the settings before calling this.
void NpcStrongSkillState::RegisterEffects() {
  for (const ParticleEffect& effect : stateData.prepareFx) Register(effect.templateName, 1, 5);
  for (const ParticleEffect& effect : stateData.auraFx) Register(effect.templateName, 1, 5);
  Register(stateData.projectile.templateName, 1, 1);
}

bool NpcStrongSkillState::CanEnterState() const {
  BaseCharacter* other = npc().opponent();
  // The range only matters when the skill has one and there is an opponent. A distance equal to
  // ranger still passes, as does ki equal to the cost.
  if (stateData.hasRanger && other && (other->position() - npc().position()).Length() > stateData.ranger) return false;
  return npc().KI() >= stateData.kiCost;
}

void NpcStrongSkillState::EnterState() {
  npc().isStrongSkill(true);
  // Paid in full on entry, and leaving the state early does not give it back. CanEnterState has to
  // be asked first, since nothing here checks the amount.
  npc().KI(npc().KI() - stateData.kiCost);
  Sound(SoundIndex::FINAL_SKILL_CHARGE);
  npc().ForceFacingEnemy();
  Play(stateData.anim);
  // Fixed for the whole cast: the aura effects keep this direction even if the human moves away.
  atkDirection = npc().GetOpDirection();
  _runStateTime = 0;
  spawnPrepareFxIndex = spawnAuraFxIndex = 0;
  isSpawnProjectile = hitUltimateMove = false;
  FightContext& c = npc().context();
  // Asked before this cast takes the highlight. If another skill already has the stage,
  // highlighted_ stays false and ExitState leaves that skill's camera alone.
  bool stageTaken = c.isHighlightingSkill && c.isHighlightingSkill();
  highlighted_ = !stageTaken && npc().SkillTakesStage();
  if (highlighted_ && c.highlightComputerSkill) c.highlightComputerSkill(true, stateData.zoomSize);
}

void NpcStrongSkillState::ExcuseState() {
  // The human can dash in only while the skill is still charging; from chargeEnergyTime on the
  // opening is shut.
  npc().canBeDashAtk = _runStateTime < stateData.chargeEnergyTime;
  SpawnEffectsDue();
  if (!isSpawnProjectile && stateData.projectile.timeCreate < _runStateTime) {
    // The jump comes before Launch because the projectile's start is worked out from the fighter's
    // position.
    if (stateData.flash) FlashBesideOpponent();
    if (npc().context().shakeCamera) npc().context().shakeCamera(true);
    Launch();
    isSpawnProjectile = true;
  }
  if (hitUltimateMove) PushInClash();
  // Advanced last, so the first step runs at time 0 and, as the tests are strict, an effect with
  // timeCreate 0 appears on the second.
  _runStateTime += Dt();
}

/// The computer pushes at random intervals of up to 0.4 s and a step.
void NpcStrongSkillState::PushInClash() {
  // With a draw of 0.05 and steps of 0.02 the timer goes 0.03, 0.01, -0.01, and the fourth step
  // pushes and draws again.
  if (_pushUltimateMoveSpd >= 0) {
    _pushUltimateMoveSpd -= Dt();
    return;
  }
  _pushUltimateMoveSpd = npc().engine().random().Range(0.f, 0.4f);
  if (npc().skills && superSkill) npc().skills->OwnerPushSpeed(superSkill, stateData.pushSpeed);
}

/// The prepare effects turn with the body; the aura effects point along the line to the human.
void NpcStrongSkillState::SpawnEffectsDue() {
  FighterFx* fx = Fx();
  // The index lives on between steps, so each effect is handled once. The loop stops at the first
  // one not yet due, so the list must be ordered by timeCreate or a late entry holds back those
  // behind it.
  for (; spawnPrepareFxIndex < static_cast<int>(stateData.prepareFx.size()); ++spawnPrepareFxIndex) {
    const ParticleEffect& e = stateData.prepareFx[spawnPrepareFxIndex];
    if (e.timeCreate >= _runStateTime) break;
    int id = fx ? fx->SpawnEffect(e.templateName, npc().CalculatorSpawnPosition(e.offset), npc().EulerRight(), false,
                                  e.isAutoDestroy ? LifeOf(e) : 0)
                : 0;
    // Only effects that do not end by themselves are remembered, for Despawn to remove; an id of 0
    // means nothing was spawned.
    if (id && !e.isAutoDestroy) prepareFxSpawn.push_back(id);
  }
  for (; spawnAuraFxIndex < static_cast<int>(stateData.auraFx.size()); ++spawnAuraFxIndex) {
    const ParticleEffect& e = stateData.auraFx[spawnAuraFxIndex];
    if (_runStateTime <= e.timeCreate) break;
    int id = fx ? fx->SpawnEffect(e.templateName, npc().CalculatorSpawnPosition(e.offset), DegreesOf(atkDirection),
                                  false, e.isAutoDestroy ? LifeOf(e) : 0)
                : 0;
    if (id && !e.isAutoDestroy) auraFxSpawn.push_back(id);
  }
}

/// Jumps to `flashDelta` from the human, on the side this fighter was on.
void NpcStrongSkillState::FlashBesideOpponent() {
  BaseCharacter* other = npc().opponent();
  if (!other) return;
  engine::Vec2 them = other->position();
  // With the human at x 5, this fighter at x 2 and a flashDelta of 1, the jump ends at x 4.
  npc().TeleportTo(them + UnitBetween(them, npc().position()) * stateData.flashDelta);
  FightContext& c = npc().context();
  if (c.game && c.game->isFinalBoss(c.game->LevelSelected()) && c.cameraFlash) c.cameraFlash();
}

void NpcStrongSkillState::Launch() {
  FightContext& c = npc().context();
  if (npc().SkillTakesStage() && c.resetCameraShow) c.resetCameraShow();
  Sound(SoundIndex::FINAL_SKILL_LAUNCH);
  const Projectile& p = stateData.projectile;
  superSkill =
      npc().skills && !p.templateName.empty()
          ? npc().skills->StartSkill(p.templateName, npc(), npc().CalculatorSpawnPosition(p.offset), npc().Right())
          : 0;
  skillKept_ = superSkill && !p.isAutoDestroy;  // one that ends by itself is still pushed in a clash
  // A skill may end the cast from inside its own start: the cast has already left, so its skill goes back now.
  if (npc().currentState() != this) {
    // ExitState ran inside StartSkill, before superSkill had its id, so it could not remove this
    // skill.
    if (skillKept_ && npc().skills) npc().skills->Despawn(superSkill);
    superSkill = 0;
    skillKept_ = false;
    return;
  }
  Despawn(prepareFxSpawn);
  // A skill that is over within its own start (a single blow) has already sent this state on: take it back now.
  if (npc().currentState() != this) {
    if (skillKept_ && npc().skills) npc().skills->Despawn(superSkill);
    superSkill = 0;
    skillKept_ = false;
  }
}

void NpcStrongSkillState::ReloadState(const ReloadStateParam* reloadData) {
  // Null or a parameter of another kind gives null here and is ignored.
  auto* skill = dynamic_cast<const SuperSkillReloadParam*>(reloadData);
  if (!skill) return;
  // The order decides when several flags are set: a lost clash comes first and strikes this
  // fighter with its own hit data, then the end, then the start of a clash.
  if (skill->isLosehitFight) {
    if (npc().context().hideClashButton) npc().context().hideClashButton();
    if (const HitData* lost = npc().GetHitData(HitDataIndexName::ULTIMATE_NORMAL)) npc().OnGetHit(*lost, {});
  } else if (skill->isEndSkill) {
    ToIdle();
  } else if (skill->isHitSuperSkill) {
    // From now on ExcuseState pushes and CheckNextState no longer ends the cast by time.
    hitUltimateMove = true;
  }
}

void NpcStrongSkillState::CheckNextState() {
  if (!hitUltimateMove && _runStateTime > stateData.endTime) ToIdle();
}

void NpcStrongSkillState::ExitState() {
  npc().isStrongSkill(false);
  npc().canBeDashAtk = false;
  // Reported however the cast ends, also when a hit cuts it short.
  if (Ai()) Ai()->CompleteTask();
  Despawn(auraFxSpawn);
  // A skill that ends by itself is left running; only its id is forgotten.
  if (skillKept_ && npc().skills) npc().skills->Despawn(superSkill);
  superSkill = 0;
  skillKept_ = false;
  Despawn(prepareFxSpawn);
  // Only a cast that took the highlight gives it back.
  if (!highlighted_) return;
  highlighted_ = false;
  FightContext& c = npc().context();
  if (c.resetCameraShow) c.resetCameraShow();
  if (c.highlightComputerSkill) c.highlightComputerSkill(false, 0);
}

void NpcStrongSkillState::Despawn(std::vector<int>& effects) {
  if (Fx())
    for (int id : effects) Fx()->DespawnEffect(id);
  // Emptied so that a second call, as when ExitState follows Launch, finds nothing to remove
  // again.
  effects.clear();
}

NpcKameState::NpcKameState(NpcControl& npc) : NpcStrongSkillState(npc, StateID::UltimateMoveStateID) {}

void NpcKameState::LoadData() {
  stateData = CopySkill(Data().kameData);
  RegisterEffects();
}

NpcUltimateState::NpcUltimateState(NpcControl& npc) : NpcStrongSkillState(npc, StateID::UlTraMoveStateID) {}

void NpcUltimateState::LoadData() {
  stateData = CopySkill(Data().ultimateData);
  RegisterEffects();
  // Only logged here; CanEnterState then refuses the ultimate for this hero.
  if (stateData.projectile.templateName.empty())
    engine::LogError("hero: {} not have data ultra skill", npc().node().name());
}

bool NpcUltimateState::CanEnterState() const {
  // The lock and the missing projectile are ruled out before the shared range and ki tests.
  return !npc().LockUltraSkill() && !stateData.projectile.templateName.empty() && NpcStrongSkillState::CanEnterState();
}

}  // namespace skyrend
