#pragma once
#include "core/tables/arena_tables.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "fight/ai/ai_rules.h"
#include "fight/fighter/state_id.h"

namespace engine {
class Random;
}

namespace skyrend {

class BaseCharacter;
class BasicState;

/// The few things the decision maker asks of the computer's own states, beyond what every fighter has.
class AiFighter {
 public:
  virtual ~AiFighter() = default;
  /// Keeps blocking for at least `seconds` from now.
  virtual void SetBlockTime(float seconds) = 0;
  /// Where the move state flies next (x and y of a direction).
  virtual void SetMoveDirection(engine::Vec2 direction) = 0;
  /// Another teleport from within the dash, paying its ki again.
  virtual void ResetDash() = 0;
  /// Another ki blast from within the throw, with the other hand.
  virtual void ResetPhiTieu() = 0;
};

/// The computer fighter's decision maker. Each of its states asks one thinking operation per step; that rolls the
/// rates of the AI level's row, looks at the distance to the human and at what the human has just started, and then
/// changes the state at once, changes it after a short delay, changes the plan, or does nothing. What the human
/// started is seen by one decision step only: the fighter clears it at the end of each of its steps.
class AIControl : public engine::Component {
 public:
  /// Binds the fighter on this node and takes the row of the match's AI level.
  void InitData();
  /// The same with a row given: a test's, or a tutorial's.
  void InitData(const ConfigAIRecord& row);
  /// The shared generator by default.
  void UseRandom(engine::Random& random) { random_ = &random; }

  // Thinking, one per state.
  void IdleStateThinking();
  void MoveStateThinking();
  void ChargeEnergyStateThinking(bool isMaxKi);
  void BlockStateThinking();
  void AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard);
  void DashAtkThinging();
  void PhiTieuThinging();
  void StrongAtkThinging();
  void CounterThinging();

  // The plan.
  void ForceChangeTask(TaskIndex task);
  void EndCurrentTask();
  void CompleteTask() { currentTask = TaskIndex::None; }
  void ChangeTask(TaskIndex task) { currentTask = task; }
  /// A hit drops the plan and any attack about to start.
  void ForceStopTask();
  void ForceExecuteState(BasicState& next);
  bool WillActive(int rate);
  TaskIndex ChooseMeleeTask();
  float GetOpDistance() const;

  // What the human just started.
  void Alert(StateID stateID);
  void AlertUltimateMove() { alertUltimateMove = true; }
  void ResetAlertData();

  const ConfigAIRecord& aiParam() const { return aiParam_; }
  TaskIndex currentTask = TaskIndex::None;
  bool isChangingState = false;
  bool alertNormalMove = false, alertUltimateMove = false, alertAtkCombo = false, alertAtkStrong = false,
       alertCounter = false;
  int phiTieuCount = 0;

 private:
  engine::Routine ExecuteState(BasicState* next, float delay);
  void ChangeLater(BasicState* next, float delay);
  void Go(BasicState* next);
  void Block(float seconds);
  /// The reactions of the move and charge decisions to what the human started; true when one acted.
  bool ReactToAlerts(float distance);
  bool CanEnter(const BasicState* state) const;
  BasicState* ComboStep(int index) const;
  void SetMoveDirection(engine::Vec2 direction);
  engine::Vec2 OpDirection() const;
  engine::Random& random();

  BaseCharacter* _parent = nullptr;
  AiFighter* body_ = nullptr;
  ConfigAIRecord aiParam_;
  engine::RoutineId changeRoutine{};
  engine::Random* random_ = nullptr;
};

}  // namespace skyrend
