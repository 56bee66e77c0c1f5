#pragma once
#include "core/catalogue/hit_data.h"
#include "engine/core/math.h"
#include "fight/fighter/basic_state.h"

namespace skyrend {

class AIControl;
class FighterFx;
class FighterMoveController2D;
class NpcControl;
struct CharacterInfo;

/// What every state of the computer fighter reaches for: its fighter, the step's time, its decision maker, its
/// mover and its effects. The decision maker or the effects may be missing in a bare fight; the states then skip
/// what they would have asked of them.
class NpcStateTools {
 public:
  explicit NpcStateTools(NpcControl& npc) : npc_(npc) {}

 protected:
  NpcControl& npc() const { return npc_; }
  float Dt() const;
  AIControl* Ai() const;
  FighterMoveController2D* Mover() const;
  FighterFx* Fx() const;
  const CharacterInfo& Data() const;
  bool Grounded() const;
  bool Landed() const;
  /// The human's beam or ultimate is playing.
  bool OpponentStrongSkill() const;
  void Play(std::string_view animation) const;
  void Sound(SoundIndex sound) const;
  void Ghost(bool on) const;
  /// Back to idle with the plan ended, even without a decision maker.
  void EndCurrentTask() const;
  void ToIdle() const;

 private:
  NpcControl& npc_;
};

/// A state of the computer fighter.
class NpcState : public BasicState, protected NpcStateTools {
 public:
  NpcState(NpcControl& npc, StateID id);
};

/// Standing and deciding.
class NpcIdleState final : public NpcState {
 public:
  explicit NpcIdleState(NpcControl& npc);
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;
};

/// Flying towards or away from the human, in the direction the move decision sets each step. The speed eases in,
/// and the climb is quicker when it goes the way the human is.
class NpcMoveState final : public NpcState {
 public:
  explicit NpcMoveState(NpcControl& npc);
  void LoadData() override;
  void ExcuseState() override;
  void CheckNextState() override;

  engine::Vec2 _velocity;
  float smoothedMovementFactor = 20;
  engine::Vec2 moveSpeed{150, 100};
  float timeSpamFX = 0;
  engine::Vec2 moveDirection;

 private:
  void UpdateAnimation();
  void SpawmMoveForwardFX(bool isFlip);
  void SpawmMoveBackFX();
};

/// Guarding until the block time runs out; a hit on the guard turns the fighter to the human and asks again.
class NpcBlockState final : public NpcState {
 public:
  explicit NpcBlockState(NpcControl& npc);
  /// The block time only grows.
  void SetBlockTime(float t);
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;

  float blockTime = 0;
};

/// Charging ki: a short wait, then the aura and the flow until full.
class NpcChargeEnergyState final : public NpcState {
 public:
  explicit NpcChargeEnergyState(NpcControl& npc);
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ExitState() override;

  bool isActiveCharge = false;
  float waitTime = 0;
  bool isMaxKi = false;

 private:
  void StartFlow();
};

/// Both hit reactions: pushed away from the human for the hit's move time, stunned for its stun time. A further
/// hit of the same kind restarts the reaction in place.
class NpcHitState : public HitStateBase, protected NpcStateTools {
 public:
  NpcHitState(NpcControl& npc, StateID id);
  void CheckNextState() override;

  engine::Vec2 hitDirection;
  float _runStateTime = 0;
  float _hitSpeed = 0;

 protected:
  /// Starts the push: away from the human, at the hit's push force.
  void Push();
  void Slide();
  const HitData& hit() const { return hitData; }
};

/// Taking a normal hit.
class NpcHitNormalState final : public NpcHitState {
 public:
  explicit NpcHitNormalState(NpcControl& npc);
  void EnterState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void ExcuseState() override;

 private:
  void React();
};

/// Knocked flying: it bounces off the walls and the sky, and lands hard. The human may dash at it meanwhile.
class NpcHitHardState final : public NpcHitState {
 public:
  explicit NpcHitHardState(NpcControl& npc);
  void EnterState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void ExcuseState() override;
  void ExitState() override;

 private:
  void LandHard();
};

/// Knocked out: one that falls from the air slides away from the human and lies where it lands.
class NpcDeadState final : public NpcState {
 public:
  explicit NpcDeadState(NpcControl& npc);
  void EnterState() override;
  void ExcuseState() override;

  float gravity = 900;
  float friction = 300;
  engine::Vec2 _velocity;

 private:
  void LieDown();
};

/// The computer side won: it settles to the ground and stands.
class NpcWinState final : public NpcState {
 public:
  explicit NpcWinState(NpcControl& npc);
  void EnterState() override;
  void ExcuseState() override;

  float gravity = 500;
  engine::Vec2 _velocity;
};

}  // namespace skyrend
