#pragma once
#include <string>
#include <string_view>

#include "core/catalogue/state_data.h"
#include "engine/core/math.h"
#include "fight/fighter/basic_state.h"

namespace skyrend {

class FighterFx;
class FighterMoveController2D;
struct CharacterInfo;

/// The colour of an effect shown or hidden without a tint.
inline constexpr engine::Color kPlainWhite{1, 1, 1, 1};
/// Attached effects of the melee and the ki blast go back to the pool after this long.
inline constexpr float kHandFxLife = 1.5f;

/// The angle of a direction, in degrees.
float DegreesOf(engine::Vec2 direction);
/// How long a spawned effect lives: its own time, or a hand effect's when it gives none, so that an effect its
/// owner does not give back still goes back in time.
float LifeOf(const ParticleEffect& effect);

/// What every state of either fighter reaches for: the fighter, the step's time, its mover, its effects and its
/// definition. The effects or the mover may be missing in a bare fight; the states then skip what they would have
/// asked of them.
class FighterStateTools {
 public:
  explicit FighterStateTools(BaseCharacter& fighter) : fighter_(fighter) {}

 protected:
  BaseCharacter& fighter() const { return fighter_; }
  float Dt() const;
  FighterMoveController2D* Mover() const;
  FighterFx* Fx() const;
  const CharacterInfo& Data() const;
  bool Grounded() const;
  /// The mover touched the ground in this step.
  bool Landed() const;
  void Play(std::string_view animation) const;
  void Sound(SoundIndex sound) const;
  /// The after-image, in the fighter's own colour.
  void Ghost(bool on) const;
  /// Makes copies of an effect ready in the fighter's pool.
  void Register(const std::string& templateName, int count, int max) const;
  /// The effect spawned at an offset in the body frame, turned by `degrees`, going back to the pool after `life`.
  void SpawnAt(const ParticleEffect& effect, float degrees, bool attached, float life) const;

 private:
  BaseCharacter& fighter_;
};

/// A state both kinds share the work of; each kind adds only where its decisions come from.
class FighterState : public BasicState, protected FighterStateTools {
 public:
  FighterState(BaseCharacter& fighter, StateID id) : BasicState(fighter, id), FighterStateTools(fighter) {}
};

/// Standing, turned to the opponent.
class IdleStateBase : public FighterState {
 public:
  explicit IdleStateBase(BaseCharacter& fighter) : FighterState(fighter, StateID::IdleStateID) {}
  void EnterState() override;
  void ExcuseState() override;
};

/// Flying the way the kind's direction points, eased towards it; the climb is quicker when it goes the way the
/// opponent is. Walking on the ground kicks up dust now and then.
class MoveStateBase : public FighterState {
 public:
  explicit MoveStateBase(BaseCharacter& fighter) : FighterState(fighter, StateID::MoveStateID) {}
  void ExcuseState() override;

  engine::Vec2 _velocity;
  float smoothedMovementFactor = 20;
  engine::Vec2 moveSpeed;
  float timeSpamFX = 0;

 protected:
  /// Where the fighter wants to go this step, each axis -1..1.
  virtual engine::Vec2 Direction() const = 0;
  /// How fast the flight itself runs this step; the easing does not slow with it.
  virtual float FlightScale() const { return 1; }

 private:
  void Animate(engine::Vec2 direction);
};

/// Guarding; a hit on the guard turns the fighter to the opponent.
class BlockStateBase : public FighterState {
 public:
  explicit BlockStateBase(BaseCharacter& fighter) : FighterState(fighter, StateID::BlockStateID) {}
  void EnterState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
};

/// Charging ki: a wind-up, then the aura and the flow until full. With ki already full the fighter only stands,
/// unless it has a power level still to take.
class ChargeEnergyStateBase : public FighterState {
 public:
  explicit ChargeEnergyStateBase(BaseCharacter& fighter) : FighterState(fighter, StateID::ChargeEnergyStateID) {}
  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override;

  bool isActiveCharge = false;
  float waitTime = 0;
  bool isMaxKi = false;

 protected:
  /// Ki full on entry: takes the next power level if there is one, and says whether it did.
  virtual bool PowerUp() { return false; }
  /// Whether ki flows in this step of the charge.
  virtual bool Flowing() const { return true; }
  /// Ki has just become full.
  virtual void OnFull() {}
  /// The wind-up has begun.
  virtual void OnWindUp() {}

 private:
  void StartFlow();
  void Charge();
};

/// The teleport: vanish, pay the ki, reappear beside the opponent on the side the mover picks and strike from there.
class DashStateBase : public FighterState {
 public:
  explicit DashStateBase(BaseCharacter& fighter) : FighterState(fighter, StateID::DashStateID) {}
  void LoadData() override;
  bool CanEnterState() const override;
  void EnterState() override { Restart(); }
  void ExcuseState() override;
  /// Another teleport from within the dash, paying its ki again.
  void Restart();

  DashStateData stateData;
  float _runStateTime = 0;
  bool isAtk = false;

 private:
  void Appear();
};

/// The counter stance, sliding a little; a counterable hit in it launches the counter attack, whose shots and
/// effects come out on their times.
class CounterStateBase : public FighterState {
 public:
  explicit CounterStateBase(BaseCharacter& fighter) : FighterState(fighter, StateID::CounterStateID) {}
  void LoadData() override;
  void EnterState() override;
  void ExitState() override;
  void ExcuseState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;

  float _runStateTime = 0;
  float _counterSpeed = 0;
  engine::Vec2 _counterDirection;
  bool counterActive = false;
  CounterStateData stateData;
  int spawnProjectileIndex = 0;
  int spawnFXIndex = 0;

 private:
  void SpawnDue();
};

/// Both hit reactions: pushed away from the opponent for the hit's move time, stunned until its stun time. The hard
/// one bounces off the walls and the sky and drops when it lands. A further hit of the same kind restarts the
/// reaction in place.
class HitReactionState : public HitStateBase, protected FighterStateTools {
 public:
  HitReactionState(BaseCharacter& fighter, bool hard);
  void EnterState() override;
  void ExitState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;

  engine::Vec2 hitDirection;
  float _runStateTime = 0;
  float _hitSpeed = 0;

 protected:
  /// The reaction has just started; the hit's own work is done.
  virtual void OnReacting() {}
  /// The state is being left.
  virtual void OnRecovering() {}
  /// The stun is over.
  virtual void Recover() = 0;

 private:
  void Push();
  void Bounce();
  bool hard_;
};

/// Out: thrown away from the opponent if in the air, then on the ground for good.
class DeadStateBase : public FighterState {
 public:
  explicit DeadStateBase(BaseCharacter& fighter) : FighterState(fighter, StateID::NullStateID) {}
  void EnterState() override;
  void ExcuseState() override;

  float gravity = 900, friction = 300;
  engine::Vec2 _velocity;

 private:
  void Land();
};

/// The side won: it settles to the ground and stands.
class WinStateBase : public FighterState {
 public:
  explicit WinStateBase(BaseCharacter& fighter) : FighterState(fighter, StateID::NullStateID) {}
  void EnterState() override;
  void ExcuseState() override;

  float gravity = 500;
  engine::Vec2 _velocity;

 protected:
  /// Tells the match set-up who won.
  virtual void RecordWin() = 0;
};

/// One step of the melee combo: a slide forward that slows down and stops when the hit lands or is blocked, the
/// step's effect at its time, and 5 ki on the way out for a step that hit.
class AtkComboStateBase : public FighterState {
 public:
  AtkComboStateBase(BaseCharacter& fighter, int comboIndex)
      : FighterState(fighter, StateID::AtkComboStateID), _comboIndex(comboIndex) {}
  void LoadData() override;
  void EnterState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void ExcuseState() override;
  void ExitState() override;

  int _comboIndex;
  float _runStateTime = 0;
  AtkStateData stateData;
  float _atkSpeed = 0;
  bool _isHitOP = false;
  bool _isHitBlock = false;
  bool isSpawnedFx = false;
  engine::Vec2 _atkDirection;

 private:
  void SpawnFx();
};

/// The strong attack: a rush that, once its push reaches the opponent (blocked or not), becomes the blow itself.
class SuperMoveStateBase : public FighterState {
 public:
  explicit SuperMoveStateBase(BaseCharacter& fighter) : FighterState(fighter, StateID::SuperMoveStateID) {}
  void LoadData() override;
  void EnterState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void ExcuseState() override;
  void ExitState() override;

  float _runStateTime = 0;
  float _pushSpeed = 0;
  engine::Vec2 _atkDirection;
  bool _isHitOP = false;
  SuperMoveData stateData;
};

/// The ki blast, thrown from alternate hands: the hand's flash first, then the blast, straight at the opponent.
class PhiTieuStateBase : public FighterState {
 public:
  explicit PhiTieuStateBase(BaseCharacter& fighter) : FighterState(fighter, StateID::NormalMoveStateID) {}
  void LoadData() override;
  bool CanEnterState() const override;
  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override;

  bool isLeftHand = false;
  float _runStateTime = 0;
  PhiTieuData stateData;
  bool isSpawnParticle = false;
  bool isSpawnProjectile = false;

 protected:
  void Throw(std::string_view animation);
};

}  // namespace skyrend
