#include "fight/npc/npc_states.h"

#include <algorithm>
#include <cmath>

#include "core/match/game_manager.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/npc/npc_control.h"

namespace skyrend {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

/// `from` moved towards `to` by the fraction `f`.
float Towards(float from, float to, float f) { return from + (to - from) * f; }

/// A push that eases off by its friction share per second, and never turns back.
float Decay(float speed, float friction, float dt) {
  return speed > 0 ? std::max(0.f, speed - speed * friction * dt) : 0;
}

}  // namespace

NpcState::NpcState(NpcControl& npc, StateID id) : BasicState(npc, id), NpcStateTools(npc) {}

NpcHitState::NpcHitState(NpcControl& npc, StateID id) : HitStateBase(npc, id), NpcStateTools(npc) {}

float NpcStateTools::Dt() const { return npc_.engine().time().deltaTime; }

AIControl* NpcStateTools::Ai() const { return npc_.aiControl; }

FighterMoveController2D* NpcStateTools::Mover() const { return npc_.moveHandler; }

FighterFx* NpcStateTools::Fx() const { return npc_.fx; }

const CharacterInfo& NpcStateTools::Data() const { return npc_.currentPowerData(); }

bool NpcStateTools::Grounded() const { return npc_.moveHandler && npc_.moveHandler->isGrounded(); }

bool NpcStateTools::Landed() const { return npc_.moveHandler && npc_.moveHandler->becameGroundedThisFrame(); }

bool NpcStateTools::OpponentStrongSkill() const { return npc_.opponent() && npc_.opponent()->isStrongSkill(); }

void NpcStateTools::Play(std::string_view animation) const { npc_.PlayAnimation(animation); }

void NpcStateTools::Sound(SoundIndex sound) const { npc_.PlaySound(sound); }

void NpcStateTools::Ghost(bool on) const {
  if (npc_.fx) npc_.fx->RunGhostFx(on, Data().ghostColor);
}

void NpcStateTools::EndCurrentTask() const {
  if (npc_.aiControl)
    npc_.aiControl->EndCurrentTask();
  else
    ToIdle();
}

void NpcStateTools::ToIdle() const {
  if (npc_.states.idleState) npc_.ChangeState(*npc_.states.idleState);
}

// Idle.

NpcIdleState::NpcIdleState(NpcControl& npc) : NpcState(npc, StateID::IdleStateID) {}

void NpcIdleState::EnterState() { Play(Data().animIdle); }

void NpcIdleState::ExcuseState() { npc().UpdateFacingEnemy(); }

void NpcIdleState::CheckNextState() {
  if (Ai()) Ai()->IdleStateThinking();
}

// Move.

NpcMoveState::NpcMoveState(NpcControl& npc) : NpcState(npc, StateID::MoveStateID) {}

void NpcMoveState::LoadData() {
  OpponentScaling scaling = npc().context().Scaling();
  moveSpeed = {Data().getMoveSpeed_X_NPC(scaling), Data().getMoveSpeed_Y_NPC(scaling)};
}

/// The climb towards the human's height gets 50 more; the flight itself runs at a quarter while the human's beam or
/// ultimate plays, though the easing does not.
void NpcMoveState::ExcuseState() {
  float dt = Dt();
  float f = std::clamp(dt * smoothedMovementFactor, 0.f, 1.f);
  float opY = npc().GetOpDirection().y;
  bool sameWay = (moveDirection.y > 0 && opY > 0) || (moveDirection.y < 0 && opY < 0);
  float climb = sameWay ? moveSpeed.y + 50 : moveSpeed.y;
  _velocity.x = Towards(_velocity.x, moveDirection.x * moveSpeed.x, f);
  _velocity.y = Towards(_velocity.y, moveDirection.y * climb, f);
  if (FighterMoveController2D* mover = Mover()) {
    mover->move(_velocity * (OpponentStrongSkill() ? dt * 0.25f : dt));
    _velocity = mover->velocity;
  }
  npc().UpdateFacingEnemy();
  UpdateAnimation();
}

void NpcMoveState::UpdateAnimation() {
  float dx = moveDirection.x, dy = moveDirection.y;
  bool right = npc().isFacingRight;
  if (std::abs(dx) < std::abs(dy)) {
    Play(dy >= 0 ? "Move_Up" : Grounded() ? "idle_3_1" : "Move_Down");
  } else if ((dx > 0 && right) || (dx < 0 && !right)) {
    Play("Move_Forward");
    SpawmMoveForwardFX(!right);
  } else if (dx != 0) {
    Play("Move_Back");
    SpawmMoveBackFX();
  }
  if (Landed() && Fx()) Fx()->SpawnJumpFX();
  if (timeSpamFX >= 0) timeSpamFX -= Dt();
}

void NpcMoveState::SpawmMoveForwardFX(bool isFlip) {
  if (!Grounded() || timeSpamFX >= 0) return;
  if (Fx()) Fx()->SpawnMoveFX(isFlip);
  timeSpamFX = 0.1f;
}

void NpcMoveState::SpawmMoveBackFX() {
  if (!Grounded() || timeSpamFX >= 0) return;
  if (Fx()) Fx()->SpawnSmokeFX();
  timeSpamFX = 0.2f;
}

void NpcMoveState::CheckNextState() {
  if (Ai()) Ai()->MoveStateThinking();
}

// Block.

NpcBlockState::NpcBlockState(NpcControl& npc) : NpcState(npc, StateID::BlockStateID) {}

void NpcBlockState::SetBlockTime(float t) { blockTime = std::max(blockTime, t); }

/// The decisions set the block time before they change to this state, so entering keeps it.
void NpcBlockState::EnterState() {
  Sound(SoundIndex::JUMP);
  Play("Block");
}

void NpcBlockState::ExcuseState() { blockTime -= Dt(); }

void NpcBlockState::CheckNextState() {
  if (blockTime < 0) EndCurrentTask();
}

void NpcBlockState::ReloadState(const ReloadStateParam*) {
  npc().ForceFacingEnemy();
  if (Ai()) Ai()->BlockStateThinking();
}

// Charge.

NpcChargeEnergyState::NpcChargeEnergyState(NpcControl& npc) : NpcState(npc, StateID::ChargeEnergyStateID) {}

void NpcChargeEnergyState::EnterState() {
  isMaxKi = false;
  if (npc().KI() < npc().MaxKI()) {
    Play("buff_power_2_2_2");
    isActiveCharge = false;
    waitTime = Data().chargeEnergyData.waitTime;
  } else {
    isMaxKi = true;
    Play("idle_3_1");
  }
}

void NpcChargeEnergyState::ExcuseState() {
  if (isMaxKi) {
    npc().UpdateFacingEnemy();
    return;
  }
  if (isActiveCharge) {
    if (npc().KI() < npc().MaxKI()) {
      npc().KI(npc().KI() + Dt() * Data().chargeEnergyData.recoverySpd);
    } else {
      isMaxKi = true;
      if (Fx()) Fx()->ShowAura(false, true, kWhite);
      Play("idle_3_1");
    }
  } else {
    if (waitTime < 0) StartFlow();
    waitTime -= Dt();
  }
  npc().UpdateFacingEnemy();
}

void NpcChargeEnergyState::StartFlow() {
  isActiveCharge = true;
  Play("buff_power_2_2_2");
  if (!Fx()) return;
  Fx()->ShowAuraTranform(false, kWhite);
  Fx()->ShowAura(true, Grounded(), Data().kiColor);
}

void NpcChargeEnergyState::CheckNextState() {
  if (Ai()) Ai()->ChargeEnergyStateThinking(isMaxKi);
}

void NpcChargeEnergyState::ExitState() {
  if (!Fx()) return;
  Fx()->ShowAuraTranform(false, kWhite);
  Fx()->ShowAura(false, true, kWhite);
}

// The hit reactions.

void NpcHitState::Push() {
  hitDirection = -npc().GetOpDirection();
  _runStateTime = 0;
  _hitSpeed = hit().pushForce;
}

void NpcHitState::Slide() {
  if (Mover()) Mover()->move(hitDirection * _hitSpeed * Dt());
  _hitSpeed = Decay(_hitSpeed, hit().friction, Dt());
}

void NpcHitState::CheckNextState() {
  if (_runStateTime > hit().stunTime) EndCurrentTask();
}

NpcHitNormalState::NpcHitNormalState(NpcControl& npc) : NpcHitState(npc, StateID::HitNormalStateID) {}

/// A pending delayed attack is dropped with the plan.
void NpcHitNormalState::EnterState() {
  React();
  if (Ai()) Ai()->ForceStopTask();
}

void NpcHitNormalState::ReloadState(const ReloadStateParam*) { React(); }

void NpcHitNormalState::React() {
  npc().ForceFacingEnemy();
  if (hit().hitDirection == HitDirection::Horizontal) Play("Hit_Normal_1");
  if (hit().hitDirection == HitDirection::Vertical) Play("Hit_Normal_0");
  Push();
}

void NpcHitNormalState::ExcuseState() {
  if (_runStateTime < hit().moveTime) Slide();
  _runStateTime += Dt();
}

NpcHitHardState::NpcHitHardState(NpcControl& npc) : NpcHitState(npc, StateID::HitHardStateID) {}

void NpcHitHardState::EnterState() {
  npc().canBeDashAtk = true;
  npc().ForceFacingEnemy();
  Play("Hit_Normal_1");
  Ghost(true);
  Push();
  if (Ai()) Ai()->ForceStopTask();
}

void NpcHitHardState::ReloadState(const ReloadStateParam*) {
  npc().ForceFacingEnemy();
  Ghost(true);
  Play("Hit_Normal_1");
  npc().UpdateFacingEnemy();
  Push();
}

/// Flying, it bounces off the walls and the sky; landing stops it sideways and it lies until the stun is over.
void NpcHitHardState::ExcuseState() {
  if (_runStateTime < hit().moveTime) {
    FighterMoveController2D* mover = Mover();
    if (mover && mover->hitWall()) hitDirection.x = -hitDirection.x;
    if (mover && mover->hitSky()) hitDirection.y = -hitDirection.y;
    if (Landed()) LandHard();
    Slide();
  } else {
    Ghost(false);
  }
  _runStateTime += Dt();
}

void NpcHitHardState::LandHard() {
  hitDirection.x = 0;
  Play("Hit_die");
  if (Fx()) Fx()->SpawnGroundSmashFX();
  npc().UpdateFacingEnemy();
  npc().canBeDashAtk = false;
  Sound(SoundIndex::GROUND_SMASH);
}

void NpcHitHardState::ExitState() {
  npc().canBeDashAtk = false;
  Ghost(false);
}

// Dead.

NpcDeadState::NpcDeadState(NpcControl& npc) : NpcState(npc, StateID::NullStateID) {}

void NpcDeadState::EnterState() {
  if (Grounded()) return LieDown();
  Ghost(true);
  Play("Hit_die");
  _velocity.x = npc().isFacingRight ? -500.f : 500.f;
}

/// Falling from the air it slides away, slowing by its friction without ever turning back.
void NpcDeadState::ExcuseState() {
  FighterMoveController2D* mover = Mover();
  if (!Grounded() && mover) {
    float dt = Dt();
    _velocity.y -= gravity * dt;
    float slow = friction * dt;
    _velocity.x = _velocity.x > 0 ? std::max(0.f, _velocity.x - slow) : std::min(0.f, _velocity.x + slow);
    mover->move(_velocity * dt);
    _velocity = mover->velocity;
  }
  if (!Landed()) return;
  Ghost(false);
  LieDown();
}

void NpcDeadState::LieDown() {
  Play("Hit_die");
  if (Fx()) Fx()->SpawnGroundSmashFX();
  npc().UpdateFacingEnemy();
  Sound(SoundIndex::GROUND_SMASH);
  if (npc().context().showDeadOne) npc().context().showDeadOne();
}

// Win.

NpcWinState::NpcWinState(NpcControl& npc) : NpcState(npc, StateID::NullStateID) {}

void NpcWinState::EnterState() {
  if (GameManager* game = npc().context().game) game->isWin = false;
  npc().StopFacingEnemy();
  Play(Grounded() ? "idle_1_1" : "Move_Down");
}

void NpcWinState::ExcuseState() {
  FighterMoveController2D* mover = Mover();
  if (!Grounded() && mover) {
    _velocity.y -= gravity * Dt();
    mover->move(_velocity * Dt());
    _velocity = mover->velocity;
  }
  if (Landed()) Play("idle_1_1");
}

}  // namespace skyrend
