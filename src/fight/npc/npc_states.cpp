/*
 * Lets the computer's states take their next step from the decision maker rather than from input.
 * The shared bases do the common work, and the overrides here pass each state's check on to the
 * matching decision. A guard instead counts down its own time and then ends the plan, as does a
 * recovered hit reaction. Without a decision maker, ending the plan falls back to idle.
 */
#include "fight/npc/npc_states.h"

#include <algorithm>

#include "core/match/game_manager.h"
#include "engine/engine.h"
#include "fight/npc/npc_control.h"

namespace skyrend {

AIControl* NpcStateTools::Ai() const { return npc_.aiControl; }

bool NpcStateTools::OpponentStrongSkill() const { return npc_.opponent() && npc_.opponent()->isStrongSkill(); }

void NpcStateTools::EndCurrentTask() const {
  if (npc_.aiControl)
    npc_.aiControl->EndCurrentTask();
  else
    ToIdle();
}

void NpcStateTools::ToIdle() const {
  if (npc_.states.idleState) npc_.ChangeState(*npc_.states.idleState);
}

NpcState::NpcState(NpcControl& npc, StateID id) : FighterState(npc, id), NpcStateTools(npc) {}

// Idle.

NpcIdleState::NpcIdleState(NpcControl& npc) : IdleStateBase(npc), NpcStateTools(npc) {}

void NpcIdleState::CheckNextState() {
  if (Ai()) Ai()->IdleStateThinking();
}

// Move.

NpcMoveState::NpcMoveState(NpcControl& npc) : MoveStateBase(npc), NpcStateTools(npc) { moveSpeed = {150, 100}; }

// The speeds set in the constructor hold only until this runs, when the member's own scaled
// figures replace them.
void NpcMoveState::LoadData() {
  OpponentScaling scaling = npc().context().Scaling();
  moveSpeed = {Data().getMoveSpeed_X_NPC(scaling), Data().getMoveSpeed_Y_NPC(scaling)};
}

float NpcMoveState::FlightScale() const { return OpponentStrongSkill() ? 0.25f : 1.f; }

void NpcMoveState::CheckNextState() {
  if (Ai()) Ai()->MoveStateThinking();
}

// Block.

NpcBlockState::NpcBlockState(NpcControl& npc) : BlockStateBase(npc), NpcStateTools(npc) {}

/// The decisions set the block time before they change to this state, so entering keeps it.
void NpcBlockState::SetBlockTime(float t) { blockTime = std::max(blockTime, t); }

void NpcBlockState::ExcuseState() { blockTime -= Dt(); }

void NpcBlockState::CheckNextState() {
  // The test is strict, so a time of exactly 0 still guards. The time is left just below zero
  // afterwards, and a later request for 0.5 replaces it, since the larger value wins.
  if (blockTime < 0) EndCurrentTask();
}

void NpcBlockState::ReloadState(const ReloadStateParam* reloadData) {
  // The base deals with the hit first; the decision that follows may then lengthen the block time
  // or leave the state.
  BlockStateBase::ReloadState(reloadData);
  if (Ai()) Ai()->BlockStateThinking();
}

// Charge.

NpcChargeEnergyState::NpcChargeEnergyState(NpcControl& npc) : ChargeEnergyStateBase(npc), NpcStateTools(npc) {}

void NpcChargeEnergyState::CheckNextState() {
  if (Ai()) Ai()->ChargeEnergyStateThinking(isMaxKi);
}

// The hit reactions.

NpcHitState::NpcHitState(NpcControl& npc, bool hard) : HitReactionState(npc, hard), NpcStateTools(npc) {}

void NpcHitState::OnReacting() {
  if (Ai()) Ai()->ForceStopTask();
}

void NpcHitState::Recover() { EndCurrentTask(); }

// Dead and won.

NpcDeadState::NpcDeadState(NpcControl& npc) : DeadStateBase(npc) {}

NpcWinState::NpcWinState(NpcControl& npc) : WinStateBase(npc), NpcStateTools(npc) {}

void NpcWinState::RecordWin() {
  // The winner here is the computer, so the match is recorded as not won by the human.
  if (GameManager* game = npc().context().game) game->isWin = false;
}

}  // namespace skyrend
