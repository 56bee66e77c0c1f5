#pragma once
#include "fight/fighter/fighter_states.h"

namespace skyrend {

class PlayerControl;
class InputManager;

/// What the human's states add to the shared ones: the fighter as the player's, its input snapshot, and the tests
/// of the transition graph that several states make alike.
class PlayerStateTools {
 public:
  explicit PlayerStateTools(PlayerControl& player) : player_(player) {}

 protected:
  PlayerControl& player() const { return player_; }
  InputManager& input() const;
  void Go(BasicState& next) const;
  void GoIfCan(BasicState& next) const;
  /// A blast, beam or ultimate that the button asked for.
  bool TryKi() const;
  bool TryKame() const;
  bool TryUltra() const;
  /// Ends a timed state in Idle, or Move when the pad is pushed.
  void GoIdleOrMove() const;

 private:
  PlayerControl& player_;
};

/// A state of the human fighter that shares nothing with the computer's.
class PlayerState : public FighterState, protected PlayerStateTools {
 public:
  PlayerState(PlayerControl& parent, StateID id);

 protected:
  float _runStateTime = 0;
};

class PlayerIdleState final : public IdleStateBase, protected PlayerStateTools {
 public:
  explicit PlayerIdleState(PlayerControl& parent);
  void CheckNextState() override;
};

/// Flying under the pad; it starts from the speed the fighter already has.
class PlayerMoveState final : public MoveStateBase, protected PlayerStateTools {
 public:
  explicit PlayerMoveState(PlayerControl& parent);
  void LoadData() override;
  void EnterState() override;
  void CheckNextState() override;

 protected:
  engine::Vec2 Direction() const override;
};

class PlayerDashState final : public DashStateBase, protected PlayerStateTools {
 public:
  explicit PlayerDashState(PlayerControl& parent);
  void CheckNextState() override;
};

/// Lasts while BLOCK is held.
class PlayerBlockState final : public BlockStateBase, protected PlayerStateTools {
 public:
  explicit PlayerBlockState(PlayerControl& parent);
  void CheckNextState() override;
};

/// Entered from a charge, by BLOCK.
class PlayerCounterState final : public CounterStateBase, protected PlayerStateTools {
 public:
  explicit PlayerCounterState(PlayerControl& parent);
  void CheckNextState() override;
};

/// From here come the counter and the strong attack. Ki flows only while the fight runs (or in the tutorial), and
/// a full charge says so.
class PlayerChargeEnergyState final : public ChargeEnergyStateBase, protected PlayerStateTools {
 public:
  explicit PlayerChargeEnergyState(PlayerControl& parent);
  void CheckNextState() override;

 protected:
  bool PowerUp() override;
  bool Flowing() const override;
  void OnFull() override;
  void OnWindUp() override;
};

/// The after-image is drawn behind the fighter while it reels.
class PlayerHitState final : public HitReactionState, protected PlayerStateTools {
 public:
  PlayerHitState(PlayerControl& parent, bool hard);

 protected:
  void OnReacting() override;
  void OnRecovering() override;
  void Recover() override;
};

class PlayerDeadState final : public DeadStateBase {
 public:
  explicit PlayerDeadState(PlayerControl& parent);
};

/// The HP left is carried into the next survival fight.
class PlayerWinState final : public WinStateBase, protected PlayerStateTools {
 public:
  explicit PlayerWinState(PlayerControl& parent);

 protected:
  void RecordWin() override;
};

}  // namespace skyrend
