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
#include "fight/npc/npc_control.h"
#include "fight/npc/skill_launcher.h"

namespace skyrend {
namespace {

constexpr float kDegrees = 180.f / 3.14159265f;
/// Attached effects of the melee and the ki blast go back to the pool after this long.
constexpr float kHandFxLife = 1.5f;

float Degrees(engine::Vec2 direction) { return std::atan2(direction.y, direction.x) * kDegrees; }

/// An effect the owner does not give back itself still goes back in time.
float LifeOf(const ParticleEffect& effect) { return effect.lifeTime > 0 ? effect.lifeTime : kHandFxLife; }

engine::Vec2 UnitBetween(engine::Vec2 from, engine::Vec2 to) {
  engine::Vec2 d = to - from;
  float length = d.Length();
  return length < 0.00001f ? engine::Vec2{} : d / length;
}

void Register(FighterFx* fx, const std::string& templateName, int count, int max) {
  if (fx && !templateName.empty()) fx->AddNewEffect(templateName, count, max);
}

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
    : NpcState(npc, StateID::AtkComboStateID), _comboIndex(comboIndex) {}

void NpcAtkComboState::LoadData() {
  const auto& steps = Data().atkData;
  stateData = _comboIndex < static_cast<int>(steps.size()) ? steps[_comboIndex] : AtkStateData{};
  Register(Fx(), stateData.fx.templateName, 1, 10);
}

void NpcAtkComboState::EnterState() {
  isAiThinking = false;
  _runStateTime = 0;
  _atkSpeed = stateData.spdMax;
  _atkDirection = npc().GetAtkDirection();
  _isHitOP = _isHitBlock = isSpawnedFx = false;
  const std::array<const std::string*, 4> animations{&stateData.animATK_0, &stateData.animATK_1, &stateData.animATK_2,
                                                     &stateData.animATK_3};
  Play(*animations[std::clamp(_comboIndex, 0, 3)]);
  npc().UpdateFacingEnemy();
  Ghost(true);
  Sound(stateData.atkSound);
}

void NpcAtkComboState::ReloadState(const ReloadStateParam* reloadData) {
  auto* atk = dynamic_cast<const AtkReloadParam*>(reloadData);
  if (!atk) return;
  _isHitOP = atk->isHitOP;
  _isHitBlock = atk->isHitBlock;
}

/// A step that reached the human, or its guard, stops sliding at once.
void NpcAtkComboState::ExcuseState() {
  if (!_isHitOP && !_isHitBlock && _runStateTime < stateData.moveTime) {
    if (Mover()) Mover()->moveATK(_atkDirection * _atkSpeed * Dt());
    _atkSpeed = _atkSpeed > 0 ? std::max(0.f, _atkSpeed - stateData.friction * Dt()) : 0;
    CheckSpawnFx();
  } else {
    Ghost(false);
  }
  _runStateTime += Dt();
}

void NpcAtkComboState::CheckSpawnFx() {
  const ParticleEffect& fx = stateData.fx;
  if (isSpawnedFx || fx.templateName.empty() || _runStateTime < fx.timeCreate) return;
  isSpawnedFx = true;
  if (Fx())
    Fx()->SpawnEffect(fx.templateName, npc().CalculatorSpawnPosition(fx.offset), npc().EulerRight(), true, kHandFxLife);
}

void NpcAtkComboState::CheckNextState() {
  if (_runStateTime > stateData.endTime) return ToIdle();
  if (_runStateTime <= stateData.changeTime || isAiThinking) return;
  isAiThinking = true;
  if (Ai()) Ai()->AtkComboThinking(_comboIndex, _isHitOP, _isHitBlock);
}

void NpcAtkComboState::ExitState() {
  if (_isHitOP && npc().KI() < npc().MaxKI()) npc().RecoveryKI();
  Ghost(false);
}

// Teleport dash.

NpcDashState::NpcDashState(NpcControl& npc) : NpcState(npc, StateID::DashStateID) {}

void NpcDashState::LoadData() { stateData = Data().dashStateData; }

bool NpcDashState::CanEnterState() const {
  BaseCharacter* other = npc().opponent();
  return other && other->canBeDashAtk && npc().KI() >= stateData.kiCost;
}

void NpcDashState::EnterState() { ResetDash(); }

void NpcDashState::ResetDash() {
  Play("Teleport");
  _runStateTime = 0;
  isAtk = false;
  Sound(SoundIndex::TELEPORT);
  npc().KI(npc().KI() - stateData.kiCost);
}

void NpcDashState::ExcuseState() {
  if (!isAtk && _runStateTime > stateData.waitTime) Teleport();
  _runStateTime += Dt();
}

/// Appears on a random side of the human and strikes from there: sideways, from above, or from below.
void NpcDashState::Teleport() {
  BaseCharacter* other = npc().opponent();
  engine::Vec2 o = Mover() ? Mover()->CalDashPosition() : engine::Vec2{};
  if (other) npc().TeleportTo(other->position() + o);
  npc().UpdateFacingEnemy();
  if (npc().animator) npc().animator->Clear();
  if (std::abs(o.x) > std::abs(o.y))
    Play(o.x > 0 ? "Atk_Combo_5" : "Atk_Combo_7");
  else
    Play(o.y > 0 ? "Atk_Combo_4" : "Atk_Combo_7");
  isAtk = true;
}

void NpcDashState::CheckNextState() {
  if (_runStateTime > stateData.endTime) return EndCurrentTask();
  if (_runStateTime > stateData.changeTime && Ai()) Ai()->DashAtkThinging();
}

// Strong attack.

NpcSuperMoveState::NpcSuperMoveState(NpcControl& npc) : NpcState(npc, StateID::SuperMoveStateID) {}

void NpcSuperMoveState::LoadData() { stateData = Data().superMoveData; }

void NpcSuperMoveState::EnterState() {
  _runStateTime = 0;
  _pushSpeed = stateData.spdMax;
  _atkDirection = npc().GetAtkDirection();
  _isHitOP = false;
  Play("Atk_Strong_Dash");
  Ghost(true);
  Sound(stateData.pushSound);
  if (npc().context().shakeCamera) npc().context().shakeCamera(false);
}

/// The push hit connected (or met a guard): the rush becomes the strike, timed from now.
void NpcSuperMoveState::ReloadState(const ReloadStateParam*) {
  _isHitOP = true;
  _runStateTime = 0;
  Ghost(false);
  Play("Atk_Strong_1");
  Sound(stateData.atkSound);
}

void NpcSuperMoveState::ExcuseState() {
  if (!_isHitOP && _runStateTime < stateData.moveTime) {
    if (Mover()) Mover()->moveATK(_atkDirection * _pushSpeed * Dt());
    _pushSpeed = _pushSpeed > 0 ? std::max(0.f, _pushSpeed - _pushSpeed * stateData.friction * Dt()) : 0;
  } else {
    Ghost(false);
  }
  _runStateTime += Dt();
}

void NpcSuperMoveState::CheckNextState() {
  if (_isHitOP) {
    if (_runStateTime > stateData.endAtkTime && Ai()) Ai()->StrongAtkThinging();
  } else if (_runStateTime > stateData.endMoveTime) {
    EndCurrentTask();
  }
}

void NpcSuperMoveState::ExitState() { Ghost(false); }

// Counter.

NpcCounterState::NpcCounterState(NpcControl& npc) : NpcState(npc, StateID::CounterStateID) {}

void NpcCounterState::LoadData() {
  stateData = Data().counterStateData;
  for (const ParticleEffect& effect : stateData.particleFx) Register(Fx(), effect.templateName, 1, 5);
  for (const Projectile& projectile : stateData.projectile) Register(Fx(), projectile.templateName, 1, 5);
}

void NpcCounterState::EnterState() {
  npc().canCounterAtk = true;
  Play("Counter_prepare");
  Ghost(true);
  Sound(SoundIndex::COUNTER);
  counterActive = false;
  _runStateTime = 0;
  spawnProjectileIndex = spawnFXIndex = 0;
  _counterSpeed = stateData.spd;
  _counterDirection = npc().GetAtkDirection();
}

void NpcCounterState::ReloadState(const ReloadStateParam*) {
  counterActive = true;
  _runStateTime = 0;
  Play("Push");
  npc().ForceFacingEnemy();
  Ghost(false);
}

/// Before the counter the stance slides, its speed scaled by the friction factor once a step; after it, the
/// counter's projectiles and effects come out on their times.
void NpcCounterState::ExcuseState() {
  if (counterActive) {
    SpawnDue();
  } else if (_runStateTime < stateData.moveTime) {
    if (Mover()) Mover()->moveATK(_counterDirection * _counterSpeed * Dt());
    _counterSpeed *= stateData.friction;
  } else {
    Ghost(false);
  }
  _runStateTime += Dt();
}

void NpcCounterState::SpawnDue() {
  engine::Vec2 aim = npc().GetAtkDirection();
  const auto& projectiles = stateData.projectile;
  for (; spawnProjectileIndex < static_cast<int>(projectiles.size()); ++spawnProjectileIndex) {
    const Projectile& p = projectiles[spawnProjectileIndex];
    if (p.timeCreate >= _runStateTime) break;
    if (npc().skills) npc().skills->StartSkill(p.templateName, npc(), npc().CalculatorSpawnPosition(p.offset), aim);
  }
  const auto& effects = stateData.particleFx;
  for (; spawnFXIndex < static_cast<int>(effects.size()); ++spawnFXIndex) {
    const ParticleEffect& e = effects[spawnFXIndex];
    if (e.timeCreate >= _runStateTime) break;
    if (Fx())
      Fx()->SpawnEffect(e.templateName, npc().CalculatorSpawnPosition(e.offset), Degrees(aim), false, LifeOf(e));
  }
}

void NpcCounterState::CheckNextState() {
  if (counterActive) {
    if (_runStateTime > stateData.counterTime && Ai()) Ai()->CounterThinging();
  } else if (_runStateTime > stateData.endTime) {
    EndCurrentTask();
  }
}

void NpcCounterState::ExitState() {
  npc().canCounterAtk = false;
  Ghost(false);
}

// Ki blast.

NpcPhiTieuState::NpcPhiTieuState(NpcControl& npc) : NpcState(npc, StateID::NormalMoveStateID) {}

void NpcPhiTieuState::LoadData() {
  stateData = Data().phiTieuData;
  Register(Fx(), stateData.projectile.templateName, 3, 10);
  Register(Fx(), stateData.particleFx.templateName, 3, 10);
}

bool NpcPhiTieuState::CanEnterState() const { return npc().KI() >= stateData.kiCost; }

void NpcPhiTieuState::EnterState() { Throw(isLeftHand ? stateData.anim0 : stateData.anim1); }

void NpcPhiTieuState::ResetMove() {
  isLeftHand = !isLeftHand;
  Throw(isLeftHand ? "Normal_Skill_0" : "Normal_Skill_1");
}

void NpcPhiTieuState::Throw(std::string_view animation) {
  npc().KI(npc().KI() - stateData.kiCost);
  npc().ForceFacingEnemy();
  Sound(SoundIndex::NORMAL_SKILL);
  Play(animation);
  isSpawnParticle = isSpawnProjectile = false;
  _runStateTime = 0;
}

void NpcPhiTieuState::ExcuseState() {
  _runStateTime += Dt();
  const ParticleEffect& hand = stateData.particleFx;
  if (!isSpawnParticle && _runStateTime > hand.timeCreate) {
    isSpawnParticle = true;
    if (Fx() && !hand.templateName.empty())
      Fx()->SpawnEffect(hand.templateName, npc().CalculatorSpawnPosition(hand.offset), npc().EulerRight(), true,
                        kHandFxLife);
  }
  const Projectile& blast = stateData.projectile;
  if (!isSpawnProjectile && _runStateTime > blast.timeCreate) {
    isSpawnProjectile = true;
    if (npc().skills && !blast.templateName.empty())
      npc().skills->StartSkill(blast.templateName, npc(), npc().CalculatorSpawnPosition(blast.offset),
                               npc().GetOpDirection());
  }
}

void NpcPhiTieuState::CheckNextState() {
  if (_runStateTime > stateData.endTime && Ai()) Ai()->PhiTieuThinging();
}

void NpcPhiTieuState::ExitState() { isLeftHand = !isLeftHand; }

// Beam and ultimate.

NpcStrongSkillState::NpcStrongSkillState(NpcControl& npc, StateID id) : NpcState(npc, id) {
  prepareFxSpawn.reserve(8);
  auraFxSpawn.reserve(8);
}

void NpcStrongSkillState::RegisterEffects() {
  for (const ParticleEffect& effect : stateData.prepareFx) Register(Fx(), effect.templateName, 1, 5);
  for (const ParticleEffect& effect : stateData.auraFx) Register(Fx(), effect.templateName, 1, 5);
  Register(Fx(), stateData.projectile.templateName, 1, 1);
}

bool NpcStrongSkillState::CanEnterState() const {
  BaseCharacter* other = npc().opponent();
  if (stateData.hasRanger && other && (other->position() - npc().position()).Length() > stateData.ranger) return false;
  return npc().KI() >= stateData.kiCost;
}

void NpcStrongSkillState::EnterState() {
  npc().isStrongSkill(true);
  npc().KI(npc().KI() - stateData.kiCost);
  Sound(SoundIndex::FINAL_SKILL_CHARGE);
  npc().ForceFacingEnemy();
  Play(stateData.anim);
  atkDirection = npc().GetOpDirection();
  _runStateTime = 0;
  spawnPrepareFxIndex = spawnAuraFxIndex = 0;
  isSpawnProjectile = hitUltimateMove = false;
  FightContext& c = npc().context();
  bool stageTaken = c.isHighlightingSkill && c.isHighlightingSkill();
  highlighted_ = !stageTaken && npc().SkillTakesStage();
  if (highlighted_ && c.highlightComputerSkill) c.highlightComputerSkill(true, stateData.zoomSize);
}

void NpcStrongSkillState::ExcuseState() {
  npc().canBeDashAtk = _runStateTime < stateData.chargeEnergyTime;
  SpawnEffectsDue();
  if (!isSpawnProjectile && stateData.projectile.timeCreate < _runStateTime) {
    if (stateData.flash) FlashBesideOpponent();
    if (npc().context().shakeCamera) npc().context().shakeCamera(true);
    Launch();
    isSpawnProjectile = true;
  }
  if (hitUltimateMove) PushInClash();
  _runStateTime += Dt();
}

/// The computer pushes at random intervals of up to 0.4 s and a step.
void NpcStrongSkillState::PushInClash() {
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
  for (; spawnPrepareFxIndex < static_cast<int>(stateData.prepareFx.size()); ++spawnPrepareFxIndex) {
    const ParticleEffect& e = stateData.prepareFx[spawnPrepareFxIndex];
    if (e.timeCreate >= _runStateTime) break;
    int id = fx ? fx->SpawnEffect(e.templateName, npc().CalculatorSpawnPosition(e.offset), npc().EulerRight(), false,
                                  e.isAutoDestroy ? LifeOf(e) : 0)
                : 0;
    if (id && !e.isAutoDestroy) prepareFxSpawn.push_back(id);
  }
  for (; spawnAuraFxIndex < static_cast<int>(stateData.auraFx.size()); ++spawnAuraFxIndex) {
    const ParticleEffect& e = stateData.auraFx[spawnAuraFxIndex];
    if (_runStateTime <= e.timeCreate) break;
    int id = fx ? fx->SpawnEffect(e.templateName, npc().CalculatorSpawnPosition(e.offset), Degrees(atkDirection), false,
                                  e.isAutoDestroy ? LifeOf(e) : 0)
                : 0;
    if (id && !e.isAutoDestroy) auraFxSpawn.push_back(id);
  }
}

/// Jumps to `flashDelta` from the human, on the side this fighter was on.
void NpcStrongSkillState::FlashBesideOpponent() {
  BaseCharacter* other = npc().opponent();
  if (!other) return;
  engine::Vec2 them = other->position();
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
  Despawn(prepareFxSpawn);
  // A skill that is over within its own start (a single blow) has already sent this state on: take it back now.
  if (npc().currentState() != this) {
    if (skillKept_ && npc().skills) npc().skills->Despawn(superSkill);
    superSkill = 0;
    skillKept_ = false;
  }
}

void NpcStrongSkillState::ReloadState(const ReloadStateParam* reloadData) {
  auto* skill = dynamic_cast<const SuperSkillReloadParam*>(reloadData);
  if (!skill) return;
  if (skill->isLosehitFight) {
    if (npc().context().hideClashButton) npc().context().hideClashButton();
    if (const HitData* lost = npc().GetHitData(HitDataIndexName::ULTIMATE_NORMAL)) npc().OnGetHit(*lost, {});
  } else if (skill->isEndSkill) {
    ToIdle();
  } else if (skill->isHitSuperSkill) {
    hitUltimateMove = true;
  }
}

void NpcStrongSkillState::CheckNextState() {
  if (!hitUltimateMove && _runStateTime > stateData.endTime) ToIdle();
}

void NpcStrongSkillState::ExitState() {
  npc().isStrongSkill(false);
  npc().canBeDashAtk = false;
  if (Ai()) Ai()->CompleteTask();
  Despawn(auraFxSpawn);
  if (skillKept_ && npc().skills) npc().skills->Despawn(superSkill);
  superSkill = 0;
  skillKept_ = false;
  Despawn(prepareFxSpawn);
  if (!highlighted_) return;
  highlighted_ = false;
  FightContext& c = npc().context();
  if (c.resetCameraShow) c.resetCameraShow();
  if (c.highlightComputerSkill) c.highlightComputerSkill(false, 0);
}

void NpcStrongSkillState::Despawn(std::vector<int>& effects) {
  if (Fx())
    for (int id : effects) Fx()->DespawnEffect(id);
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
  if (stateData.projectile.templateName.empty())
    engine::LogError("hero: {} not have data ultra skill", npc().node().name());
}

bool NpcUltimateState::CanEnterState() const {
  return !npc().LockUltraSkill() && !stateData.projectile.templateName.empty() && NpcStrongSkillState::CanEnterState();
}

}  // namespace skyrend
