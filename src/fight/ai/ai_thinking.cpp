/*
 * Decides, state by state, what the computer fighter does next, with `currentTask` as the plan the
 * handlers share. The idle handler picks a plan and on a later call starts it or sends the fighter
 * walking, and the move handler keeps it until the range fits. Moving and charging let
 * ReactToAlerts step in before the plan goes on. The attack handlers chain on, swap the plan or
 * end it.
 */
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "fight/ai/ai_control.h"
#include "fight/fighter/base_character.h"

namespace skyrend {

void AIControl::IdleStateThinking() {
  if (!_parent || _parent->trainingMode || isChangingState || !_parent->context().isFighting) return;
  FighterStates& s = _parent->states;
  // This comes before the task is looked at, so a leftover plan cannot start an attack on a beaten
  // opponent.
  if (_parent->opponent() && _parent->opponent()->isDead()) return Go(s.winState.get());
  // Picking a plan uses up this call; the switch below carries it out on a later one.
  if (currentTask == TaskIndex::None) {
    currentTask = GetNewTask(random(), aiParam_, GetOpDistance(), _parent->KI());
    return;
  }
  float d = GetOpDistance();
  const ConfigAIRecord& row = aiParam_;
  // Out of range, a melee plan goes to the move state with `currentTask` still set, and
  // MoveStateThinking finishes it. A ki move that cannot be entered turns into charging.
  switch (currentTask) {
    case TaskIndex::WantToAtk:
      return d < row.melee_range ? ChangeLater(ComboStep(0), row.action_delay) : Go(s.moveState.get());
    case TaskIndex::WantToStrongAtk:
      return d < row.strong_atk_range ? ChangeLater(s.superMoveState.get(), row.action_delay) : Go(s.moveState.get());
    case TaskIndex::WantToCounter:
      return d < row.melee_range ? ChangeLater(s.counterState.get(), row.action_delay) : Go(s.moveState.get());
    case TaskIndex::WantToUltimateMove:
      return Go(CanEnter(s.kameState.get()) ? s.kameState.get() : s.chargeEnergyState.get());
    case TaskIndex::WantToNormalMove:
      return Go(CanEnter(s.phiTieuState.get()) ? s.phiTieuState.get() : s.chargeEnergyState.get());
    case TaskIndex::WantToUltraMove:
      return Go(CanEnter(s.ultraMoveState.get()) ? s.ultraMoveState.get() : s.chargeEnergyState.get());
    default:
      return Go(s.chargeEnergyState.get());
  }
}

// True means a reaction was chosen and the caller must stop there. The order is the priority, and
// a failed roll falls through to the later branches: under an ultimate alert alone, with the dash
// possible, a dash rate of 40 and a defend rate of 50 give 40 % dash, 30 % block and 30 % no
// reaction.
bool AIControl::ReactToAlerts(float distance) {
  const ConfigAIRecord& row = aiParam_;
  FighterStates& s = _parent->states;
  bool close = distance < row.defend_move_range;
  if (alertNormalMove && WillActive(row.defend_rate)) {
    Block(1.5f);
  } else if (alertUltimateMove && CanEnter(s.dashState.get()) && WillActive(row.dash_counter_rate)) {
    Go(s.dashState.get());
  } else if (alertUltimateMove && WillActive(row.defend_rate)) {
    Block(3.5f);
  } else if (alertAtkCombo && close && WillActive(row.counter_atk_rate)) {
    Block(1.0f);
  } else if (alertAtkStrong && close && WillActive(row.counter_strong_atk_rate)) {
    ForceChangeTask(TaskIndex::WantToAtk);
  } else if (alertCounter && close && WillActive(row.counter_counter_rate)) {
    ForceChangeTask(TaskIndex::WantToStrongAtk);
  } else {
    return false;
  }
  return true;
}

/// From the move state attacks start at once, with no delay; the strong attack only between the melee range and
/// its own.
void AIControl::MoveStateThinking() {
  if (!_parent || isChangingState) return;
  if (ReactToAlerts(GetOpDistance())) return;
  float d = GetOpDistance();
  const ConfigAIRecord& row = aiParam_;
  FighterStates& s = _parent->states;
  // Inside the melee range a strong-attack plan is dropped: with ranges of 70 and 100 it starts at
  // 85 but ends at 60.
  if (d < row.melee_range) {
    SetMoveDirection({});
    if (currentTask == TaskIndex::WantToCounter) return Go(s.counterState.get());
    if (currentTask == TaskIndex::WantToAtk) return Go(ComboStep(0));
    return EndCurrentTask();
  }
  if (d < row.strong_atk_range && currentTask == TaskIndex::WantToStrongAtk) {
    SetMoveDirection({});
    return Go(s.superMoveState.get());
  }
  SetMoveDirection(OpDirection());
}

void AIControl::ChargeEnergyStateThinking(bool isMaxKi) {
  if (!_parent || isChangingState || !_parent->context().isFighting) return;
  // Full ki ends the plan before alerts are looked at.
  if (isMaxKi) return EndCurrentTask();
  float d = GetOpDistance();
  if (ReactToAlerts(d)) return;
  if (d < aiParam_.defend_move_range && WillActive(aiParam_.melee_rate)) ForceChangeTask(ChooseMeleeTask());
}

void AIControl::BlockStateThinking() {
  if (!_parent) return;
  // The block time is set anew on each call while the combo alert stands, not just once when the
  // block begins.
  if (alertAtkCombo && body_) body_->SetBlockTime(0.4f);
  if (GetOpDistance() < aiParam_.melee_range && WillActive(aiParam_.block_counter_rate))
    ForceChangeTask(ChooseMeleeTask());
}

// A step that hits leads to the next at once, a guarded one after 0.05 or into a strong attack,
// and a miss after 0.1 unless the stop roll ends the plan.
void AIControl::AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) {
  if (!_parent || isChangingState) return;
  const ConfigAIRecord& row = aiParam_;
  // Step 2 still asks for ComboStep(3); from index 3 on, the series can go on only as a dash.
  if (comboIndex > 2) {
    BasicState* dash = _parent->states.dashState.get();
    if (isHitOp && CanEnter(dash) && WillActive(row.dash_atk_combo_rate))
      ChangeLater(dash, 0.2f);
    else
      currentTask = TaskIndex::None;
    return;
  }
  BasicState* next = ComboStep(comboIndex + 1);
  if (isHitOp) return Go(next);
  if (isHitGuard)
    return WillActive(row.counter_block_rate) ? ForceChangeTask(TaskIndex::WantToStrongAtk) : ChangeLater(next, 0.05f);
  if (WillActive(row.stop_atk_rate)) return EndCurrentTask();
  ChangeLater(next, 0.1f);
}

/// Runs every step of the dash after its change time, so the fighter chains teleports for as long as one is
/// possible, until a beam or an ultimate roll fires.
void AIControl::DashAtkThinging() {
  if (!_parent || isChangingState) return;
  // Cleared first, so that the plan that led to the dash does not outlive it when neither roll
  // fires.
  currentTask = TaskIndex::None;
  FighterStates& s = _parent->states;
  // The ultimate is rolled only once the beam is ruled out: with both possible, rates of 20 and 50
  // give 20 % beam, 40 % ultimate and 40 % neither.
  if (CanEnter(s.kameState.get()) && WillActive(aiParam_.super_skill_rate))
    return ForceChangeTask(TaskIndex::WantToUltimateMove);
  if (CanEnter(s.ultraMoveState.get()) && WillActive(aiParam_.ultra_skill_rate))
    return ForceChangeTask(TaskIndex::WantToUltraMove);
  if (CanEnter(s.dashState.get()) && body_) body_->ResetDash();
}

/// A series has at most three throws: the first from the plan and two follow-ups, each at a fixed 60 %.
void AIControl::PhiTieuThinging() {
  if (!_parent) return;
  phiTieuCount += 1;
  bool again = CanEnter(_parent->states.phiTieuState.get()) && random().Range(0, 10000) % 100 < 60;
  // The count is already raised here, so the first two calls may repeat and the third ends the
  // series. If the state can be entered throughout, three throws come with a chance of 0.6 × 0.6 =
  // 36 %.
  if (again && phiTieuCount <= 2 && body_) return body_->ResetPhiTieu();
  phiTieuCount = 0;
  EndCurrentTask();
}

void AIControl::StrongAtkThinging() {
  if (!_parent) return;
  BasicState* dash = _parent->states.dashState.get();
  // Taking the dash does not end the plan here; DashAtkThinging clears it.
  if (CanEnter(dash) && WillActive(aiParam_.dash_atk_strong_rate)) return Go(dash);
  EndCurrentTask();
}

void AIControl::CounterThinging() {
  if (!_parent) return;
  // At melee range the combo follows without a roll; the dash is tried only from farther off.
  if (GetOpDistance() < aiParam_.melee_range) return ForceChangeTask(TaskIndex::WantToAtk);
  BasicState* dash = _parent->states.dashState.get();
  if (CanEnter(dash) && WillActive(aiParam_.dash_atk_counter_rate)) return Go(dash);
  EndCurrentTask();
}

}  // namespace skyrend
