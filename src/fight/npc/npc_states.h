#pragma once
#include "core/catalogue/hit_data.h"
#include "engine/core/math.h"
#include "fight/fighter/fighter_states.h"

namespace skyrend {

class AIControl;
class NpcControl;

/// What the computer's states add to the shared ones: the fighter as the computer's and its decision maker, which
/// may be missing in a bare fight; the states then skip what they would have asked of it.
class NpcStateTools {
 public:
  explicit NpcStateTools(NpcControl& npc) : npc_(npc) {}

 protected:
  NpcControl& npc() const { return npc_; }
  AIControl* Ai() const;
  /// The human's beam or ultimate is playing.
  bool OpponentStrongSkill() const;
  /// Back to idle with the plan ended, even without a decision maker.
  void EndCurrentTask() const;
  void ToIdle() const;

 private:
  NpcControl& npc_;
};

/// A state of the computer fighter that shares nothing with the human's.
class NpcState : public FighterState, protected NpcStateTools {
 public:
  NpcState(NpcControl& npc, StateID id);
};

/// Standing and deciding.
class NpcIdleState final : public IdleStateBase, protected NpcStateTools {
 public:
  explicit NpcIdleState(NpcControl& npc);
  void CheckNextState() override;
};

/// Flying the way the move decision sets each step. The flight itself runs at a quarter while the human's beam or
/// ultimate plays, though the easing does not.
class NpcMoveState final : public MoveStateBase, protected NpcStateTools {
 public:
  explicit NpcMoveState(NpcControl& npc);
  void LoadData() override;
  void CheckNextState() override;

  engine::Vec2 moveDirection;

 protected:
  engine::Vec2 Direction() const override { return moveDirection; }
  float FlightScale() const override;
};

/// Guarding until the block time runs out; a hit on the guard asks again.
class NpcBlockState final : public BlockStateBase, protected NpcStateTools {
 public:
  explicit NpcBlockState(NpcControl& npc);
  /// The block time only grows.
  void SetBlockTime(float t);
  void ExcuseState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;

  float blockTime = 0;
};

class NpcChargeEnergyState final : public ChargeEnergyStateBase, protected NpcStateTools {
 public:
  explicit NpcChargeEnergyState(NpcControl& npc);
  void CheckNextState() override;
};

/// Both hit reactions; entering one drops the plan, and a pending delayed attack with it.
class NpcHitState : public HitReactionState, protected NpcStateTools {
 public:
  NpcHitState(NpcControl& npc, bool hard);

 protected:
  void OnReacting() override;
  void Recover() override;
};

class NpcHitNormalState final : public NpcHitState {
 public:
  explicit NpcHitNormalState(NpcControl& npc) : NpcHitState(npc, false) {}
};

/// Knocked flying; the human may dash at it meanwhile.
class NpcHitHardState final : public NpcHitState {
 public:
  explicit NpcHitHardState(NpcControl& npc) : NpcHitState(npc, true) {}
};

class NpcDeadState final : public DeadStateBase {
 public:
  explicit NpcDeadState(NpcControl& npc);
};

class NpcWinState final : public WinStateBase, protected NpcStateTools {
 public:
  explicit NpcWinState(NpcControl& npc);

 protected:
  void RecordWin() override;
};

}  // namespace skyrend
