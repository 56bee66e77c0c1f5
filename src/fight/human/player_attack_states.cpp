/*
 * Picks the state that follows each of the player's melee, strong and ki attacks, by comparing the
 * time spent in the state with the times in its record.
 */
#include "fight/human/player_attack_states.h"

#include "fight/human/player_control.h"

namespace skyrend {

// Combo step.

PlayerAtkComboState::PlayerAtkComboState(PlayerControl& parent, int comboIndex)
    : AtkComboStateBase(parent, comboIndex), PlayerStateTools(parent) {}

void PlayerAtkComboState::CheckNextState() {
  // The end is tested first, so input counts only after changeTime and up to endTime. With 0.3 and
  // 0.6, attack at 0.4 chains, while at 0.3 nothing happens yet.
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
  // The order is the priority: with guard and charge both held, guard wins, and the ultimate is
  // tried only when TryKame fails.
  if (in.blockHold) return Go(*s.blockState);
  if (in.charge) return Go(*s.chargeEnergyState);
  if (in.ki && s.phiTieuState->CanEnterState()) return Go(*s.phiTieuState);
  if (TryKame()) return;
  TryUltra();
}

// Strong attack.

PlayerSuperMoveState::PlayerSuperMoveState(PlayerControl& parent)
    : SuperMoveStateBase(parent), PlayerStateTools(parent) {}

void PlayerSuperMoveState::CheckNextState() {
  // A strong attack that hit runs to endAtkTime, a miss to endMoveTime.
  if (_runStateTime > (_isHitOP ? stateData.endAtkTime : stateData.endMoveTime)) Go(*player().states.idleState);
}

// Ki blast.

PlayerPhiTieuState::PlayerPhiTieuState(PlayerControl& parent) : PhiTieuStateBase(parent), PlayerStateTools(parent) {}

void PlayerPhiTieuState::CheckNextState() {
  if (_runStateTime > stateData.endTime) Go(*player().states.idleState);
}

}  // namespace skyrend
