/*
 * Decides from the player's input which state follows the current one. PlayerStateTools wraps the
 * input and the state change, and the states inherit it beside their fighter base. In the
 * CheckNextState methods the first matching test wins, so the order of the lines is the priority
 * of the buttons. The small overrides further down add what is particular to the player: the ki
 * price of a power level, the full-ki notice, the ghost's drawing order and the record of a win.
 */
#include "fight/human/player_states.h"

#include "core/match/game_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "fight/arena/fighter_move_controller.h"
#include "fight/human/player_control.h"

namespace skyrend {

InputManager& PlayerStateTools::input() const { return player_.inputCtr(); }

// Does not ask CanEnterState; where a state has a price, the caller must ask first or use GoIfCan.
void PlayerStateTools::Go(BasicState& next) const { player_.ChangeState(next); }

// A refusal is silent, so a caller that returns right after this stays in its state for the step.
void PlayerStateTools::GoIfCan(BasicState& next) const {
  if (next.CanEnterState()) Go(next);
}

bool PlayerStateTools::TryKi() const {
  if (!input().ki) return false;
  GoIfCan(*player_.states.phiTieuState);
  return true;  // a blast that cannot be thrown still ends this step's tests
}

// Unlike TryKi, a beam that cannot be entered returns false and lets the later tests run. With
// beam and attack pressed together and 30 ki against a cost of 50, an idle fighter starts the
// combo instead.
bool PlayerStateTools::TryKame() const {
  if (!input().kame || !player_.states.kameState->CanEnterState()) return false;
  Go(*player_.states.kameState);
  return true;
}

// The ki price is judged by the cast state itself, which waives it in the ultimate's own tutorial.
bool PlayerStateTools::TryUltra() const {
  if (!input().ultra || !player_.states.ultraMoveState->CanEnterState()) return false;
  Go(*player_.states.ultraMoveState);
  return true;
}

void PlayerStateTools::GoIdleOrMove() const {
  Go(input().HasMoveInput() ? *player_.states.moveState : *player_.states.idleState);
}

// The same fighter goes to both bases: one drives it as a state, the other reaches its input and
// states.
PlayerState::PlayerState(PlayerControl& parent, StateID id) : FighterState(parent, id), PlayerStateTools(parent) {}

// Idle.

PlayerIdleState::PlayerIdleState(PlayerControl& parent) : IdleStateBase(parent), PlayerStateTools(parent) {}

/// Guard first, then the charge and the skills, then the combo; a pushed pad beats a teleport here.
void PlayerIdleState::CheckNextState() {
  FighterStates& s = player().states;
  InputManager& in = input();
  if (in.blockHold) return Go(*s.blockState);
  if (in.charge) return Go(*s.chargeEnergyState);
  if (TryKi() || TryKame() || TryUltra()) return;
  if (in.attack) return Go(*s.atkComboState[0]);
  if (in.HasMoveInput()) return Go(*s.moveState);
  // Reached only with the pad at rest, since the move test above has already returned otherwise.
  if (in.teleport) GoIfCan(*s.dashState);
}

// Move.

PlayerMoveState::PlayerMoveState(PlayerControl& parent) : MoveStateBase(parent), PlayerStateTools(parent) {}

// Holds a copy, so it has to run again when the hero or the power level changes; LoadKillData does
// that.
void PlayerMoveState::LoadData() {
  const CharacterInfo& hero = player().currentPowerData();
  moveSpeed = {hero.getMoveSpeed_X(player().Level), hero.getMoveSpeed_Y(player().Level)};
}

// Starts from the speed the mover already has, so entering does not bring the fighter to a halt;
// without a mover it starts at rest.
void PlayerMoveState::EnterState() { _velocity = Mover() ? Mover()->velocity : engine::Vec2{}; }

engine::Vec2 PlayerMoveState::Direction() const { return {input().moveX, input().moveY}; }

/// Here the teleport comes before letting go of the pad.
void PlayerMoveState::CheckNextState() {
  FighterStates& s = player().states;
  InputManager& in = input();
  if (in.blockHold) return Go(*s.blockState);
  if (in.charge) return Go(*s.chargeEnergyState);
  if (TryKi() || TryKame() || TryUltra()) return;
  if (in.attack) return Go(*s.atkComboState[0]);
  // A teleport that is refused still ends the tests, so the fighter stays in this state for the
  // step even if the pad was let go.
  if (in.teleport) return GoIfCan(*s.dashState);
  if (!in.HasMoveInput()) Go(*s.idleState);
}

// Dash.

PlayerDashState::PlayerDashState(PlayerControl& parent) : DashStateBase(parent), PlayerStateTools(parent) {}

/// Each teleport, also one from within a dash, pays its ki again.
void PlayerDashState::CheckNextState() {
  // The end of the dash is tested first, so a teleport pressed on that step does not restart it.
  if (_runStateTime > stateData.endTime) return Go(*player().states.idleState);
  // Restart stays within the state and does not pass through GoIfCan, so the entry test is made
  // here.
  if (input().teleport && CanEnterState()) Restart();
}

// Block.

PlayerBlockState::PlayerBlockState(PlayerControl& parent) : BlockStateBase(parent), PlayerStateTools(parent) {}

void PlayerBlockState::CheckNextState() {
  if (!input().blockHold) Go(*player().states.idleState);
}

// Counter.

PlayerCounterState::PlayerCounterState(PlayerControl& parent) : CounterStateBase(parent), PlayerStateTools(parent) {}

void PlayerCounterState::CheckNextState() {
  FighterStates& s = player().states;
  // Once the counter is active, counterTime alone decides the end, and it leads to idle even with
  // guard held. A stance that was never triggered runs to endTime and falls back to blocking if
  // guard is still held.
  if (counterActive) {
    if (_runStateTime > stateData.counterTime) Go(*s.idleState);
    return;
  }
  if (_runStateTime > stateData.endTime) Go(input().blockHold ? *s.blockState : *s.idleState);
}

// Charge.

PlayerChargeEnergyState::PlayerChargeEnergyState(PlayerControl& parent)
    : ChargeEnergyStateBase(parent), PlayerStateTools(parent) {}

void PlayerChargeEnergyState::OnWindUp() { engine::LogInfo("Player Thieu KI"); }

// Returns false at the last power level, before any ki is spent; true means the transformation has
// begun and waitTime is running.
bool PlayerChargeEnergyState::PowerUp() {
  PlayerControl& p = player();
  if (p.isMaxPowerLevel()) return false;
  p.KI(p.KI() - 50);
  // Adds the rise in maximum HP to what is left. From a maximum of 1000 to 1200, a fighter on 300
  // goes to 500, not to full.
  p.PowerUpLevel();
  p.Fx().ShowAuraTranform(true, p.RankColor());
  Play("Tranform_1_1");
  Sound(SoundIndex::TRANSFORM);
  p.Fx().ActiveSuperAuraFX();
  // Sends the charge back to waiting, so letting go cannot end the transformation before waitTime
  // has run out.
  isActiveCharge = false;
  waitTime = Data().chargeEnergyData.tranformTime;
  return true;
}

bool PlayerChargeEnergyState::Flowing() const {
  return player().context().isFighting || player().context().IsTutorial();
}

void PlayerChargeEnergyState::OnFull() {
  player().inputNote().ShowNoti(engine::LocalizationOf(engine::Engine::Current()).Get("Other.FullKi"));
}

/// Guard here is the counter stance, and attack the strong attack.
void PlayerChargeEnergyState::CheckNextState() {
  FighterStates& s = player().states;
  InputManager& in = input();
  if (in.blockPress) return Go(*s.counterState);
  // Returns whether or not the beam can be entered, whereas a refused ultimate lets the strong
  // attack be tested.
  if (in.kame) return GoIfCan(*s.kameState);
  if (TryUltra()) return;
  if (in.attack) return Go(*s.superMoveState);
  // Outside a running fight, letting go does not end the charge. isMaxKi covers a bar that was
  // full on entry, where no wait was started.
  if (player().context().isFighting && !in.charge && (waitTime < 0 || isMaxKi)) Go(*s.idleState);
}

// Hit reactions.

PlayerHitState::PlayerHitState(PlayerControl& parent, bool hard)
    : HitReactionState(parent, hard), PlayerStateTools(parent) {}

// Paired with OnRecovering, which sets the order back to 2; change one and the other has to match.
void PlayerHitState::OnReacting() { player().Fx().SetGhostSortingOrder(0); }

void PlayerHitState::OnRecovering() { player().Fx().SetGhostSortingOrder(2); }

// Goes to idle whatever is pressed; idle's own tests then pick up the held buttons.
void PlayerHitState::Recover() { Go(*player().states.idleState); }

// Dead and won.

PlayerDeadState::PlayerDeadState(PlayerControl& parent) : DeadStateBase(parent) {}

PlayerWinState::PlayerWinState(PlayerControl& parent) : WinStateBase(parent), PlayerStateTools(parent) {}

// Does not look at the game mode; LoadLevelPower does when it reads currentHP, and it ignores a
// value below 1. Without a game manager nothing is recorded.
void PlayerWinState::RecordWin() {
  if (GameManager* game = player().context().game) {
    game->isWin = true;
    game->currentHP = player().HP();
  }
}

}  // namespace skyrend
