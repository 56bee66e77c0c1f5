/*
 * Binds the decision maker to its fighter and an AI level's row, and carries out what it decides.
 * State changes go through Go, either at once or after a delay held by a routine, with
 * isChangingState marking the wait. The plan lives in currentTask, and the alert flags record what
 * the opponent has started until they are reset.
 */
#include "fight/ai/ai_control.h"

#include "core/match/game_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "fight/fighter/base_character.h"

namespace skyrend {

void AIControl::InitData() {
  const FightContext* context = nullptr;
  if (auto* fighter = node().GetInParent<BaseCharacter>()) context = &fighter->context();
  int level = context && context->game ? context->game->GetEnemyAILevel() : 0;
  const auto* rows = context && context->ai ? &context->ai->records : nullptr;
  // Without a usable row a default one is bound, so the fighter is still set up after the error is
  // logged.
  if (!rows || level < 0 || level >= static_cast<int>(rows->size())) {
    engine::LogError("The AI table has no row for level {}", level);
    InitData(ConfigAIRecord{});
    return;
  }
  InitData((*rows)[level]);
}

void AIControl::InitData(const ConfigAIRecord& row) {
  _parent = node().GetInParent<BaseCharacter>();
  // Null when the fighter does not implement AiFighter; block times and move directions are then
  // skipped.
  body_ = dynamic_cast<AiFighter*>(_parent);
  currentTask = TaskIndex::None;
  aiParam_ = row;
}

engine::Random& AIControl::random() { return random_ ? *random_ : engine().random(); }

bool AIControl::WillActive(int rate) { return skyrend::WillActive(random(), rate); }

TaskIndex AIControl::ChooseMeleeTask() { return skyrend::ChooseMeleeTask(random(), aiParam_); }

float AIControl::GetOpDistance() const {
  BaseCharacter* other = _parent ? _parent->opponent() : nullptr;
  // No opponent reads as extremely far away, so closeness tests fail.
  if (!other) return 1e9f;
  return (other->position() - node().WorldPosition()).Length();
}

engine::Vec2 AIControl::OpDirection() const { return _parent ? _parent->GetOpDirection() : engine::Vec2{}; }

bool AIControl::CanEnter(const BasicState* state) const { return state && state->CanEnterState(); }

BasicState* AIControl::ComboStep(int index) const {
  // Null outside 0 to 5 or without a fighter, which CanEnter and Go both accept.
  return _parent && index >= 0 && index < 6 ? _parent->states.atkComboState[index].get() : nullptr;
}

void AIControl::Go(BasicState* next) {
  if (_parent && next) _parent->ChangeState(*next);
}

void AIControl::ForceExecuteState(BasicState& next) { Go(&next); }

/// Waits on scaled time, so a pause holds it; it fires even if the state can no longer be entered, and the state's
/// own entry decides what then happens.
engine::Routine AIControl::ExecuteState(BasicState* next, float delay) {
  isChangingState = true;
  co_await engine::Seconds(delay);
  // Lowered before the change, so the state being entered does not see a change still pending.
  isChangingState = false;
  Go(next);
}

void AIControl::ChangeLater(BasicState* next, float delay) { changeRoutine = StartRoutine(ExecuteState(next, delay)); }

void AIControl::Block(float seconds) {
  // Set before the change, so the block state has its time when it is entered.
  if (body_) body_->SetBlockTime(seconds);
  Go(_parent->states.blockState.get());
}

void AIControl::SetMoveDirection(engine::Vec2 direction) {
  if (body_) body_->SetMoveDirection(direction);
}

void AIControl::ForceChangeTask(TaskIndex task) {
  // The plan is set before idle is entered, so whatever runs on entry already sees it.
  currentTask = task;
  Go(_parent->states.idleState.get());
}

void AIControl::EndCurrentTask() {
  currentTask = TaskIndex::None;
  Go(_parent->states.idleState.get());
}

void AIControl::ForceStopTask() {
  currentTask = TaskIndex::None;
  // With no change waiting there is no routine to stop. Otherwise the stopped routine never
  // reaches the line that lowers the flag, so it is lowered here.
  if (!isChangingState) return;
  StopRoutine(changeRoutine);
  isChangingState = false;
}

// Only these four states raise a flag; others are ignored. The ultimate move has its own call,
// AlertUltimateMove.
void AIControl::Alert(StateID stateID) {
  switch (stateID) {
    case StateID::AtkComboStateID:
      alertAtkCombo = true;
      break;
    case StateID::SuperMoveStateID:
      alertAtkStrong = true;
      break;
    case StateID::NormalMoveStateID:
      alertNormalMove = true;
      break;
    case StateID::CounterStateID:
      alertCounter = true;
      break;
    default:
      break;
  }
}

void AIControl::ResetAlertData() {
  alertNormalMove = alertUltimateMove = alertAtkCombo = alertAtkStrong = alertCounter = false;
}

}  // namespace skyrend
