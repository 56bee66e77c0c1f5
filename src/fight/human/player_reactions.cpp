/*
 * Runs the player's fighter while it charges ki, reels from a hit, falls dead or has won. A charge
 * waits out waitTime and then gains ki until isMaxKi stops it; begun with the bar full, it spends
 * ki on the next power level if there is one. Light and hard hits share one class, and Push
 * restarts its clock on entry and on a further hit. The dead or winning fighter falls under
 * gravity through the mover, which reports the landing that changes its animation.
 */
#include "core/match/game_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/human/player_control.h"
#include "fight/human/player_states.h"

namespace skyrend {
// Charge.

PlayerChargeEnergyState::PlayerChargeEnergyState(PlayerControl& parent)
    : PlayerState(parent, StateID::ChargeEnergyStateID) {}

/// With ki full the fighter only stands, and letting go ends the charge at once; otherwise a wind-up comes first,
/// and letting go ends the charge once it has run out.
void PlayerChargeEnergyState::EnterState() {
  // The state object is reused for the fighter's whole life, so a flag left from an earlier full
  // charge would make ExcuseState skip this one.
  isMaxKi = false;
  PlayerControl& p = player();
  float max = p.currentPowerData().getMaxKI();
  if (p.KI() < max) {
    p.PlayAnimation("buff_power_2_2_2");
    isActiveCharge = false;
    waitTime = p.currentPowerData().chargeEnergyData.waitTime;
    engine::LogInfo("Player Thieu KI");
  } else if (p.isMaxPowerLevel()) {
    // waitTime keeps its old value on this path; CheckNextState accepts isMaxKi in place of a
    // finished wait.
    isMaxKi = true;
    p.PlayAnimation("idle_3_1");
  } else {
    Transform();
  }
}

// Trades 50 ki for the next power level, then waits like a wind-up, so holding on afterwards
// refills the bar.
void PlayerChargeEnergyState::Transform() {
  PlayerControl& p = player();
  p.KI(p.KI() - 50);
  p.PowerUpLevel();
  p.Fx().ShowAuraTranform(true, p.RankColor());
  p.PlayAnimation("Tranform_1_1");
  p.PlaySound(SoundIndex::TRANSFORM);
  p.Fx().ActiveSuperAuraFX();
  isActiveCharge = false;
  // Read after PowerUpLevel, so the time is the new level's, not the one just left.
  waitTime = p.currentPowerData().chargeEnergyData.tranformTime;
}

void PlayerChargeEnergyState::ExcuseState() {
  PlayerControl& p = player();
  if (!isMaxKi) {
    if (!isActiveCharge) {
      // Tested before this step's time is taken off. A wait of 0.1 at 0.04 a step goes 0.06, 0.02,
      // -0.02; the fourth step shows the aura and the fifth gains the first ki.
      if (waitTime < 0) {
        isActiveCharge = true;
        p.PlayAnimation("buff_power_2_2_2");
        p.Fx().ShowAuraTranform(false, kPlainWhite);
        p.Fx().ShowAura(true, Grounded(), p.currentPowerData().kiColor);
      }
      waitTime -= PlayerControl::DeltaTime();
    } else {
      Charge();
    }
  }
  p.UpdateFacingEnemy();
}

/// Ki flows only while the fight runs (or in the tutorial); the last step may pass the maximum.
void PlayerChargeEnergyState::Charge() {
  PlayerControl& p = player();
  const CharacterInfo& hero = p.currentPowerData();
  bool flowing = p.context().isFighting || p.context().IsTutorial();
  // The bar is compared before ki is added, so the step that fills it is not the one that
  // announces it. Filling it here does not raise the power level; that takes entering the state
  // again with ki full.
  if (p.KI() < hero.getMaxKI()) {
    if (flowing) p.KI(p.KI() + hero.chargeEnergyData.recoverySpd * PlayerControl::DeltaTime());
    return;
  }
  p.inputNote().ShowNoti(engine::LocalizationOf(engine::Engine::Current()).Get("Other.FullKi"));
  // Stops ExcuseState from calling Charge, so the notice appears once per visit.
  isMaxKi = true;
  p.Fx().ShowAura(false, true, kPlainWhite);
  p.PlayAnimation("idle_3_1");
}

// The charge can be left during the wind-up, the transformation or the flow, so both auras are put
// out whichever was showing.
void PlayerChargeEnergyState::ExitState() {
  player().Fx().ShowAuraTranform(false, kPlainWhite);
  player().Fx().ShowAura(false, true, kPlainWhite);
}

/// Guard here is the counter stance, and attack the strong attack.
void PlayerChargeEnergyState::CheckNextState() {
  FighterStates& s = player().states;
  InputManager& in = input();
  if (in.blockPress) return Go(*s.counterState);
  // Ends the tests even when the beam cannot be entered, so the ultimate, the strong attack and
  // letting go wait for a later step.
  if (in.kame) return GoIfCan(*s.kameState);
  if (TryUltra()) return;
  if (in.attack) return Go(*s.superMoveState);
  if (player().context().isFighting && !in.charge && (waitTime < 0 || isMaxKi)) Go(*s.idleState);
}

// Hit reactions.

PlayerHitState::PlayerHitState(PlayerControl& parent, bool hard)
    : HitStateBase(parent, hard ? StateID::HitHardStateID : StateID::HitNormalStateID), player_(parent), hard_(hard) {}

// hitData is read from here on, so it must hold the new hit before the state is entered. A light
// hit goes through ReloadState to pick its animation by direction; a hard one has already chosen
// its own.
void PlayerHitState::EnterState() {
  PlayerControl& p = player_;
  if (hard_) {
    p.canBeDashAtk = true;
    p.ForceFacingEnemy();
    p.PlayAnimation("Hit_Normal_1");
    p.Fx().RunGhostFx(true, p.RankColor());
  }
  p.Fx().SetGhostSortingOrder(0);
  if (!hard_) return ReloadState(nullptr);
  Push();
}

/// A further hit of the same kind starts the reaction again where it is.
void PlayerHitState::ReloadState(const ReloadStateParam*) {
  PlayerControl& p = player_;
  p.ForceFacingEnemy();
  if (hard_) {
    p.Fx().RunGhostFx(true, p.RankColor());
    p.PlayAnimation("Hit_Normal_1");
    p.UpdateFacingEnemy();
  } else if (hitData.hitDirection != HitDirection::None) {
    p.PlayAnimation(hitData.hitDirection == HitDirection::Horizontal ? "Hit_Normal_1" : "Hit_Normal_0");
  }
  Push();
}

/// Away from the opponent, at the hit's force.
void PlayerHitState::Push() {
  hitDirection = -player_.GetOpDirection();
  // Both the push and the stun are measured from here, so a further hit restarts them in full.
  _runStateTime = 0;
  _hitSpeed = hitData.pushForce;
}

void PlayerHitState::ExcuseState() {
  float dt = PlayerControl::DeltaTime();
  FighterMoveController2D* mover = player_.moveHandler;
  if (_runStateTime < hitData.moveTime) {
    if (hard_) Bounce();
    if (mover) mover->move(hitDirection * _hitSpeed * dt);
    // The speed loses a share of itself each step, after the move has used it. From 600 with
    // friction 5 and steps of 0.02 it falls by a tenth: 540, then 486.
    _hitSpeed = _hitSpeed > 0 ? _hitSpeed - _hitSpeed * hitData.friction * dt : 0.f;
  } else if (hard_) {
    player_.Fx().RunGhostFx(false, kPlainWhite);
  }
  _runStateTime += dt;
}

/// A hard hit bounces off the walls and the sky, and stops its sideways push when it lands.
void PlayerHitState::Bounce() {
  // Runs before the step's move, so a turned direction already counts in that move.
  FighterMoveController2D* mover = player_.moveHandler;
  if (!mover) return;
  if (mover->hitWall()) hitDirection.x = -hitDirection.x;
  if (mover->hitSky()) hitDirection.y = -hitDirection.y;
  if (!mover->becameGroundedThisFrame()) return;
  hitDirection.x = 0;
  player_.PlayAnimation("Hit_die");
  player_.Fx().SpawnGroundSmashFX();
  player_.UpdateFacingEnemy();
  player_.canBeDashAtk = false;
  player_.PlaySound(SoundIndex::GROUND_SMASH);
}

void PlayerHitState::ExitState() {
  if (hard_) {
    player_.canBeDashAtk = false;
    player_.Fx().RunGhostFx(false, kPlainWhite);
  }
  player_.Fx().SetGhostSortingOrder(2);
}

void PlayerHitState::CheckNextState() {
  // Independent of the push: with moveTime 0.3 and stunTime 0.5 the fighter slides for 0.3 and
  // stays helpless for another 0.2. A shorter stun cuts the push off.
  if (_runStateTime > hitData.stunTime) player_.ChangeState(*player_.states.idleState);
}

// Dead.

PlayerDeadState::PlayerDeadState(PlayerControl& parent) : PlayerState(parent, StateID::NullStateID) {}

/// Knocked out in the air, the fighter is thrown away from the side it faces.
void PlayerDeadState::EnterState() {
  // A fighter already on the ground has no landing ahead to trigger Land from ExcuseState.
  if (Grounded()) return Land();
  player().Fx().RunGhostFx(true, player().RankColor());
  player().PlayAnimation("Hit_die");
  _velocity.x = player().isFacingRight ? -500.f : 500.f;
}

void PlayerDeadState::ExcuseState() {
  float dt = PlayerControl::DeltaTime();
  FighterMoveController2D* m = mover();
  if (!m) return;
  if (!m->isGrounded()) {
    _velocity.y -= gravity * dt;
    _velocity.x = engine::MoveTowards(_velocity.x, 0, friction * dt);
    m->move(_velocity * dt);
    // Takes back the mover's velocity, so the next step builds on what the move left, not on what
    // was asked for.
    _velocity = m->velocity;
  }
  if (m->becameGroundedThisFrame()) {
    player().Fx().RunGhostFx(false, kPlainWhite);
    Land();
  }
}

void PlayerDeadState::Land() {
  PlayerControl& p = player();
  p.PlayAnimation("Hit_die");
  p.Fx().SpawnGroundSmashFX();
  p.UpdateFacingEnemy();
  p.PlaySound(SoundIndex::GROUND_SMASH);
  if (p.context().showDeadOne) p.context().showDeadOne();
}

// Win.

PlayerWinState::PlayerWinState(PlayerControl& parent) : PlayerState(parent, StateID::NullStateID) {}

/// The HP left is carried into the next survival fight.
void PlayerWinState::EnterState() {
  PlayerControl& p = player();
  if (GameManager* game = p.context().game) {
    game->isWin = true;
    // Stored in every mode; LoadLevelPower uses it only in survival. 40 HP left starts the next
    // fight at 40, or at 80 with the HP booster.
    game->currentHP = p.HP();
  }
  p.StopFacingEnemy();
  p.PlayAnimation(Grounded() ? "idle_1_1" : "Move_Down");
}

void PlayerWinState::ExcuseState() {
  float dt = PlayerControl::DeltaTime();
  FighterMoveController2D* m = mover();
  if (!m) return;
  if (!m->isGrounded()) {
    // Only the fall is simulated; unlike the dead state, no friction is applied to sideways speed.
    _velocity.y -= gravity * dt;
    m->move(_velocity * dt);
    _velocity = m->velocity;
  }
  if (m->becameGroundedThisFrame()) player().PlayAnimation("idle_1_1");
}

}  // namespace skyrend
