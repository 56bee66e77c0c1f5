#include "fight/human/player_states.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/fighter/hero_animator.h"
#include "fight/human/player_control.h"

namespace skyrend {

PlayerState::PlayerState(PlayerControl& parent, StateID id) : BasicState(parent, id), player_(parent) {}

InputManager& PlayerState::input() const { return player_.inputCtr(); }

FighterMoveController2D* PlayerState::mover() const { return player_.moveHandler; }

bool PlayerState::Grounded() const { return mover() && mover()->isGrounded(); }

void PlayerState::Go(BasicState& next) const { player_.ChangeState(next); }

void PlayerState::GoIfCan(BasicState& next) const {
  if (next.CanEnterState()) Go(next);
}

bool PlayerState::TryKi() const {
  if (!input().ki) return false;
  GoIfCan(*player_.states.phiTieuState);
  return true;  // a blast that cannot be thrown still ends this step's tests
}

bool PlayerState::TryKame() const {
  if (!input().kame || !player_.states.kameState->CanEnterState()) return false;
  Go(*player_.states.kameState);
  return true;
}

bool PlayerState::TryUltra() const {
  if (!input().ultra || !player_.states.ultraMoveState->CanEnterState()) return false;
  Go(*player_.states.ultraMoveState);
  return true;
}

void PlayerState::GoIdleOrMove() const {
  Go(input().HasMoveInput() ? *player_.states.moveState : *player_.states.idleState);
}

// Idle.

PlayerIdleState::PlayerIdleState(PlayerControl& parent) : PlayerState(parent, StateID::IdleStateID) {}

void PlayerIdleState::EnterState() { player().PlayAnimation(player().currentPowerData().animIdle); }

void PlayerIdleState::ExcuseState() { player().UpdateFacingEnemy(); }

/// Guard first, then the charge and the skills, then the combo; a pushed pad beats a teleport here.
void PlayerIdleState::CheckNextState() {
  FighterStates& s = player().states;
  InputManager& in = input();
  if (in.blockHold) return Go(*s.blockState);
  if (in.charge) return Go(*s.chargeEnergyState);
  if (TryKi() || TryKame() || TryUltra()) return;
  if (in.attack) return Go(*s.atkComboState[0]);
  if (in.HasMoveInput()) return Go(*s.moveState);
  if (in.teleport) GoIfCan(*s.dashState);
}

// Move.

PlayerMoveState::PlayerMoveState(PlayerControl& parent) : PlayerState(parent, StateID::MoveStateID) {}

void PlayerMoveState::LoadData() {
  const CharacterInfo& hero = player().currentPowerData();
  moveSpeed = {hero.getMoveSpeed_X(player().Level), hero.getMoveSpeed_Y(player().Level)};
}

void PlayerMoveState::EnterState() { _velocity = mover() ? mover()->velocity : engine::Vec2{}; }

/// The velocity eases towards the pad's direction; flying towards the opponent's height is a little quicker.
void PlayerMoveState::ExcuseState() {
  float dt = PlayerControl::DeltaTime();
  float s = engine::Clamp01(dt * smoothedMovementFactor);
  InputManager& in = input();
  float opY = player().GetOpDirection().y;
  bool towards = (opY < 0 && in.moveY < 0) || (opY > 0 && in.moveY > 0);
  float targetY = in.moveY * (moveSpeed.y + (towards ? 50.f : 0.f));
  _velocity.x += (in.moveX * moveSpeed.x - _velocity.x) * s;
  _velocity.y += (targetY - _velocity.y) * s;
  if (mover()) {
    mover()->move(_velocity * dt);
    _velocity = mover()->velocity;
  }
  player().UpdateFacingEnemy();
  Animate();
}

/// Forward and back are as the fighter faces; walking on the ground kicks up dust now and then.
void PlayerMoveState::Animate() {
  float mx = input().moveX, my = input().moveY;
  bool grounded = Grounded();
  FighterFx& fx = player().Fx();
  if (std::abs(mx) < std::abs(my)) {
    player().PlayAnimation(my > 0 ? "Move_Up" : (grounded ? "idle_3_1" : "Move_Down"));
  } else if (mx != 0) {
    bool forward = (mx > 0) == player().isFacingRight;
    player().PlayAnimation(forward ? "Move_Forward" : "Move_Back");
    if (grounded && timeSpamFX < 0) {
      if (forward)
        fx.SpawnMoveFX(mx < 0);
      else
        fx.SpawnSmokeFX();
      timeSpamFX = forward ? 0.1f : 0.2f;
    }
  }
  if (mover() && mover()->becameGroundedThisFrame()) fx.SpawnJumpFX();
  if (timeSpamFX >= 0) timeSpamFX -= PlayerControl::DeltaTime();
}

/// Here the teleport comes before letting go of the pad.
void PlayerMoveState::CheckNextState() {
  FighterStates& s = player().states;
  InputManager& in = input();
  if (in.blockHold) return Go(*s.blockState);
  if (in.charge) return Go(*s.chargeEnergyState);
  if (TryKi() || TryKame() || TryUltra()) return;
  if (in.attack) return Go(*s.atkComboState[0]);
  if (in.teleport) return GoIfCan(*s.dashState);
  if (!in.HasMoveInput()) Go(*s.idleState);
}

// Dash.

PlayerDashState::PlayerDashState(PlayerControl& parent) : PlayerState(parent, StateID::DashStateID) {}

void PlayerDashState::LoadData() { stateData = player().currentPowerData().dashStateData; }

bool PlayerDashState::CanEnterState() const { return player().KI() >= stateData.kiCost; }

/// Each teleport, also one from within a dash, pays its ki again.
void PlayerDashState::EnterState() {
  player().PlayAnimation("Teleport");
  _runStateTime = 0;
  isAtk = false;
  player().PlaySound(SoundIndex::TELEPORT);
  player().KI(player().KI() - stateData.kiCost);
}

void PlayerDashState::ExcuseState() {
  if (!isAtk && _runStateTime > stateData.waitTime) Appear();
  _runStateTime += PlayerControl::DeltaTime();
}

/// Beside the opponent, on the side the mover picks, with the strike that reaches it from there.
void PlayerDashState::Appear() {
  BaseCharacter* other = player().opponent();
  engine::Vec2 d = mover() ? mover()->CalDashPosition() : engine::Vec2{};
  if (other) player().TeleportTo(other->position() + d);
  player().UpdateFacingEnemy();
  if (player().animator) player().animator->Clear();
  if (std::abs(d.x) > std::abs(d.y))
    player().PlayAnimation(d.x > 0 ? "Atk_Combo_5" : "Atk_Combo_7");
  else
    player().PlayAnimation(d.y > 0 ? "Atk_Combo_4" : "Atk_Combo_7");
  isAtk = true;
}

void PlayerDashState::CheckNextState() {
  if (_runStateTime > stateData.endTime) return Go(*player().states.idleState);
  if (input().teleport && CanEnterState()) EnterState();
}

// Block.

PlayerBlockState::PlayerBlockState(PlayerControl& parent) : PlayerState(parent, StateID::BlockStateID) {}

void PlayerBlockState::EnterState() {
  player().PlaySound(SoundIndex::JUMP);
  player().PlayAnimation("Block");
}

void PlayerBlockState::ReloadState(const ReloadStateParam*) { player().ForceFacingEnemy(); }

void PlayerBlockState::CheckNextState() {
  if (!input().blockHold) Go(*player().states.idleState);
}

// Counter.

PlayerCounterState::PlayerCounterState(PlayerControl& parent) : PlayerState(parent, StateID::CounterStateID) {}

void PlayerCounterState::LoadData() {
  stateData = player().currentPowerData().counterStateData;
  for (const ParticleEffect& fx : stateData.particleFx) player().Fx().AddNewEffect(fx.templateName, 1, 5);
  for (const Projectile& shot : stateData.projectile) player().Fx().AddNewEffect(shot.templateName, 1, 5);
}

void PlayerCounterState::EnterState() {
  player().canCounterAtk = true;
  player().PlayAnimation("Counter_prepare");
  player().Fx().RunGhostFx(true, player().RankColor());
  player().PlaySound(SoundIndex::COUNTER);
  counterActive = false;
  _runStateTime = 0;
  spawnProjectileIndex = spawnFXIndex = 0;
  _counterSpeed = stateData.spd;
  _counterDirection = player().GetAtkDirection();
}

/// A counterable hit arrived: the stance becomes the counter attack.
void PlayerCounterState::ReloadState(const ReloadStateParam*) {
  counterActive = true;
  _runStateTime = 0;
  player().PlayAnimation("Push");
  player().Fx().RunGhostFx(false, kPlainWhite);
  player().ForceFacingEnemy();
}

void PlayerCounterState::ExcuseState() {
  if (counterActive)
    Strike();
  else
    Stance();
  _runStateTime += PlayerControl::DeltaTime();
}

void PlayerCounterState::Stance() {
  if (_runStateTime >= stateData.moveTime) return player().Fx().RunGhostFx(false, kPlainWhite);
  if (mover()) mover()->moveATK(_counterDirection * _counterSpeed * PlayerControl::DeltaTime());
  _counterSpeed *= stateData.friction;
}

/// Each shot and effect of the counter fires once, in list order, when its time has come.
void PlayerCounterState::Strike() {
  PlayerControl& p = player();
  engine::Vec2 aim = p.GetAtkDirection();
  for (; spawnProjectileIndex < static_cast<int>(stateData.projectile.size()); ++spawnProjectileIndex) {
    const Projectile& shot = stateData.projectile[spawnProjectileIndex];
    if (shot.timeCreate >= _runStateTime) break;
    p.LaunchSkill(shot.templateName, p.CalculatorSpawnPosition(shot.offset), aim);
  }
  for (; spawnFXIndex < static_cast<int>(stateData.particleFx.size()); ++spawnFXIndex) {
    const ParticleEffect& fx = stateData.particleFx[spawnFXIndex];
    if (fx.timeCreate >= _runStateTime) break;
    float degrees = std::atan2(aim.y, aim.x) * 180.f / 3.14159265f;
    p.Fx().SpawnEffect(fx.templateName, p.CalculatorSpawnPosition(fx.offset), degrees, false, fx.lifeTime);
  }
}

void PlayerCounterState::ExitState() {
  player().canCounterAtk = false;
  player().Fx().RunGhostFx(false, kPlainWhite);
}

void PlayerCounterState::CheckNextState() {
  FighterStates& s = player().states;
  if (counterActive) {
    if (_runStateTime > stateData.counterTime) Go(*s.idleState);
    return;
  }
  if (_runStateTime > stateData.endTime) Go(input().blockHold ? *s.blockState : *s.idleState);
}

}  // namespace skyrend
