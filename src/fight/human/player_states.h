#pragma once
#include <vector>

#include "core/catalogue/state_data.h"
#include "engine/core/math.h"
#include "fight/fighter/basic_state.h"

namespace skyrend {

class PlayerControl;
class InputManager;
class FighterMoveController2D;

/// The colour of an effect shown or hidden without a tint.
inline constexpr engine::Color kPlainWhite{1, 1, 1, 1};

/// What every state of the human fighter reaches for: the fighter, its snapshot, its mover and its effects.
class PlayerState : public BasicState {
 public:
  PlayerState(PlayerControl& parent, StateID id);

 protected:
  PlayerControl& player() const { return player_; }
  InputManager& input() const;
  FighterMoveController2D* mover() const;
  bool Grounded() const;
  void Go(BasicState& next) const;
  void GoIfCan(BasicState& next) const;
  /// The tests the idle, move and charge states share: a blast, beam or ultimate that the button asked for.
  bool TryKi() const;
  bool TryKame() const;
  bool TryUltra() const;
  /// Ends a timed state in Idle, or Move when the pad is pushed.
  void GoIdleOrMove() const;
  float _runStateTime = 0;

 private:
  PlayerControl& player_;
};

class PlayerIdleState final : public PlayerState {
 public:
  explicit PlayerIdleState(PlayerControl& parent);
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;
};

/// Flying under the pad, eased towards its direction; diving onto the opponent is a little faster.
class PlayerMoveState final : public PlayerState {
 public:
  explicit PlayerMoveState(PlayerControl& parent);
  void LoadData() override;
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;

  engine::Vec2 _velocity;
  float smoothedMovementFactor = 20;
  engine::Vec2 moveSpeed;
  float timeSpamFX = 0;

 private:
  void Animate();
};

/// The teleport: vanish, reappear beside the opponent and strike.
class PlayerDashState final : public PlayerState {
 public:
  explicit PlayerDashState(PlayerControl& parent);
  void LoadData() override;
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  bool CanEnterState() const override;

  DashStateData stateData;
  bool isAtk = false;

 private:
  void Appear();
};

class PlayerBlockState final : public PlayerState {
 public:
  explicit PlayerBlockState(PlayerControl& parent);
  void EnterState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
};

/// The counter stance, entered from a charge; a counterable hit in it sends back the counter attack.
class PlayerCounterState final : public PlayerState {
 public:
  explicit PlayerCounterState(PlayerControl& parent);
  void LoadData() override;
  void EnterState() override;
  void ExitState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;

  float _counterSpeed = 0;
  engine::Vec2 _counterDirection;
  bool counterActive = false;
  CounterStateData stateData;
  int spawnProjectileIndex = 0, spawnFXIndex = 0;

 private:
  void Stance();
  void Strike();
};

/// Charging ki after a short wind-up; from here come the counter and the strong attack.
class PlayerChargeEnergyState final : public PlayerState {
 public:
  explicit PlayerChargeEnergyState(PlayerControl& parent);
  void EnterState() override;
  void ExitState() override;
  void ExcuseState() override;
  void CheckNextState() override;

  bool isActiveCharge = false;
  float waitTime = 0;
  bool isMaxKi = false;

 private:
  void Charge();
  void Transform();
};

/// Both hit reactions: pushed away from the opponent for the hit's move time, stunned until its stun time. The
/// hard one bounces off walls and sky and drops to the ground when it lands.
class PlayerHitState final : public HitStateBase {
 public:
  PlayerHitState(PlayerControl& parent, bool hard);
  void EnterState() override;
  void ExitState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;

  engine::Vec2 hitDirection;
  float _runStateTime = 0;
  float _hitSpeed = 0;

 private:
  void Push();
  void Bounce();
  PlayerControl& player_;
  bool hard_;
};

/// Out: thrown away from the opponent if in the air, then on the ground for good.
class PlayerDeadState final : public PlayerState {
 public:
  explicit PlayerDeadState(PlayerControl& parent);
  void EnterState() override;
  void ExcuseState() override;

  float gravity = 900, friction = 300;
  engine::Vec2 _velocity;

 private:
  void Land();
};

class PlayerWinState final : public PlayerState {
 public:
  explicit PlayerWinState(PlayerControl& parent);
  void EnterState() override;
  void ExcuseState() override;

  float gravity = 500;
  engine::Vec2 _velocity;
};

}  // namespace skyrend
