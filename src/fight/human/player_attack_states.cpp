#include "fight/human/player_attack_states.h"

#include <algorithm>
#include <cmath>

#include "fight/arena/fighter_move_controller.h"
#include "fight/human/player_control.h"

namespace skyrend {
namespace {

/// Speed lost over one step, never below standing still.
float SlowDown(float speed, float loss) { return speed > 0 ? std::max(speed - loss, 0.f) : 0.f; }

}  // namespace

// Combo step.

PlayerAtkComboState::PlayerAtkComboState(PlayerControl& parent, int comboIndex)
    : PlayerState(parent, StateID::AtkComboStateID), _comboIndex(comboIndex) {}

void PlayerAtkComboState::LoadData() {
  const std::vector<AtkStateData>& steps = player().currentPowerData().atkData;
  stateData = _comboIndex < static_cast<int>(steps.size()) ? steps[_comboIndex] : AtkStateData{};
  if (!stateData.fx.templateName.empty()) player().Fx().AddNewEffect(stateData.fx.templateName, 1, 10);
}

const std::string& PlayerAtkComboState::Animation() const {
  const std::string* names[] = {&stateData.animATK_0, &stateData.animATK_1, &stateData.animATK_2, &stateData.animATK_3};
  return *names[std::clamp(_comboIndex, 0, 3)];
}

void PlayerAtkComboState::EnterState() {
  PlayerControl& p = player();
  _runStateTime = 0;
  _atkSpeed = stateData.spdMax;
  _atkDirection = p.GetAtkDirection();
  _isHitOP = _isHitBlock = isSpawnedFx = false;
  p.PlayAnimation(Animation());
  p.UpdateFacingEnemy();
  p.Fx().RunGhostFx(true, p.RankColor());
  p.PlaySound(stateData.atkSound);
}

/// The step slides forward and slows down until its hit lands, is blocked, or its move time is over.
void PlayerAtkComboState::ExcuseState() {
  float dt = PlayerControl::DeltaTime();
  if (!_isHitOP && !_isHitBlock && _runStateTime < stateData.moveTime) {
    if (mover()) mover()->moveATK(_atkDirection * _atkSpeed * dt);
    _atkSpeed = SlowDown(_atkSpeed, stateData.friction * dt);
    SpawnFx();
  } else {
    player().Fx().RunGhostFx(false, kPlainWhite);
  }
  _runStateTime += dt;
}

void PlayerAtkComboState::SpawnFx() {
  const ParticleEffect& fx = stateData.fx;
  if (isSpawnedFx || fx.templateName.empty() || _runStateTime < fx.timeCreate) return;
  isSpawnedFx = true;
  PlayerControl& p = player();
  p.Fx().SpawnEffect(fx.templateName, p.CalculatorSpawnPosition(fx.offset), p.EulerRight(), true, 1.5f);
}

void PlayerAtkComboState::ReloadState(const ReloadStateParam* reloadData) {
  auto* atk = dynamic_cast<const AtkReloadParam*>(reloadData);
  if (!atk) return;
  _isHitOP = atk->isHitOP;
  _isHitBlock = atk->isHitBlock;
}

/// A step that reached the opponent gives back a little ki, even past the maximum.
void PlayerAtkComboState::ExitState() {
  PlayerControl& p = player();
  if (_isHitOP && p.KI() < p.currentPowerData().getMaxKI()) p.RecoveryKI();
  p.Fx().RunGhostFx(false, kPlainWhite);
}

void PlayerAtkComboState::CheckNextState() {
  if (_runStateTime > stateData.endTime) return GoIdleOrMove();
  if (_runStateTime <= stateData.changeTime) return;
  if (_comboIndex < 3) {
    if (input().attack) Go(*player().states.atkComboState[_comboIndex + 1]);
    return;
  }
  ChainFromLast();
}

/// The last step hands over to a guard, a charge or a skill.
void PlayerAtkComboState::ChainFromLast() {
  FighterStates& s = player().states;
  InputManager& in = input();
  if (in.blockHold) return Go(*s.blockState);
  if (in.charge) return Go(*s.chargeEnergyState);
  if (in.ki && s.phiTieuState->CanEnterState()) return Go(*s.phiTieuState);
  if (TryKame()) return;
  TryUltra();
}

// Strong attack.

PlayerSuperMoveState::PlayerSuperMoveState(PlayerControl& parent) : PlayerState(parent, StateID::SuperMoveStateID) {}

void PlayerSuperMoveState::LoadData() { stateData = player().currentPowerData().superMoveData; }

void PlayerSuperMoveState::EnterState() {
  PlayerControl& p = player();
  _runStateTime = 0;
  _pushSpeed = stateData.spdMax;
  _atkDirection = p.GetAtkDirection();
  _isHitOP = false;
  p.PlayAnimation("Atk_Strong_Dash");
  p.Fx().RunGhostFx(true, p.RankColor());
  p.PlaySound(stateData.pushSound);
  if (p.context().shakeCamera) p.context().shakeCamera(false);
}

/// The push reached the opponent, blocked or not: the blow itself follows.
void PlayerSuperMoveState::ReloadState(const ReloadStateParam*) {
  _isHitOP = true;
  _runStateTime = 0;
  player().Fx().RunGhostFx(false, kPlainWhite);
  player().PlayAnimation("Atk_Strong_1");
  player().PlaySound(stateData.atkSound);
}

void PlayerSuperMoveState::ExcuseState() {
  float dt = PlayerControl::DeltaTime();
  if (!_isHitOP && _runStateTime < stateData.moveTime) {
    if (mover()) mover()->moveATK(_atkDirection * _pushSpeed * dt);
    _pushSpeed = SlowDown(_pushSpeed, _pushSpeed * stateData.friction * dt);
  } else {
    player().Fx().RunGhostFx(false, kPlainWhite);
  }
  _runStateTime += dt;
}

void PlayerSuperMoveState::ExitState() { player().Fx().RunGhostFx(false, kPlainWhite); }

void PlayerSuperMoveState::CheckNextState() {
  if (_runStateTime > (_isHitOP ? stateData.endAtkTime : stateData.endMoveTime)) Go(*player().states.idleState);
}

// Ki blast.

PlayerPhiTieuState::PlayerPhiTieuState(PlayerControl& parent) : PlayerState(parent, StateID::NormalMoveStateID) {}

void PlayerPhiTieuState::LoadData() {
  stateData = player().currentPowerData().phiTieuData;
  FighterFx& fx = player().Fx();
  if (!stateData.projectile.templateName.empty()) fx.AddNewEffect(stateData.projectile.templateName, 3, 10);
  if (!stateData.particleFx.templateName.empty()) fx.AddNewEffect(stateData.particleFx.templateName, 3, 10);
}

bool PlayerPhiTieuState::CanEnterState() const { return player().KI() >= stateData.kiCost; }

void PlayerPhiTieuState::EnterState() {
  PlayerControl& p = player();
  p.KI(p.KI() - stateData.kiCost);
  p.ForceFacingEnemy();
  p.PlaySound(SoundIndex::NORMAL_SKILL);
  p.PlayAnimation(isLeftHand ? stateData.anim0 : stateData.anim1);
  isSpawnParticle = isSpawnProjectile = false;
  _runStateTime = 0;
}

/// The hand's flash first, then the blast itself, straight at the opponent.
void PlayerPhiTieuState::ExcuseState() {
  PlayerControl& p = player();
  _runStateTime += PlayerControl::DeltaTime();
  const ParticleEffect& flash = stateData.particleFx;
  if (!isSpawnParticle && _runStateTime > flash.timeCreate) {
    isSpawnParticle = true;
    if (!flash.templateName.empty())
      p.Fx().SpawnEffect(flash.templateName, p.CalculatorSpawnPosition(flash.offset), p.EulerRight(), true, 1.5f);
  }
  const Projectile& shot = stateData.projectile;
  if (!isSpawnProjectile && _runStateTime > shot.timeCreate) {
    isSpawnProjectile = true;
    if (!shot.templateName.empty())
      p.LaunchSkill(shot.templateName, p.CalculatorSpawnPosition(shot.offset), p.GetOpDirection());
  }
}

void PlayerPhiTieuState::ExitState() { isLeftHand = !isLeftHand; }

void PlayerPhiTieuState::CheckNextState() {
  if (_runStateTime > stateData.endTime) Go(*player().states.idleState);
}

}  // namespace skyrend
