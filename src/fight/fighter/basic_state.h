#pragma once
#include "core/catalogue/hit_data.h"
#include "fight/fighter/state_id.h"

namespace skyrend {

class BaseCharacter;

/// A message to the running state from hit resolution, a skill or the fighter. Passing none is a plain signal: the
/// state restarts or reacts in its own way.
class ReloadStateParam {
 public:
  virtual ~ReloadStateParam() = default;
};

/// How the melee hit of a combo step or strong attack ended.
class AtkReloadParam : public ReloadStateParam {
 public:
  AtkReloadParam(bool hitOP, bool hitBlock) : isHitOP(hitOP), isHitBlock(hitBlock) {}
  bool isHitOP;     // it reached the opponent
  bool isHitBlock;  // it was blocked
};

/// How a beam or ultimate is going: over, clashing with the other side's beam, or lost in the clash.
class SuperSkillReloadParam : public ReloadStateParam {
 public:
  SuperSkillReloadParam(bool endSkill, bool hitSuperSkill, bool losehitFight)
      : isEndSkill(endSkill), isHitSuperSkill(hitSuperSkill), isLosehitFight(losehitFight) {}
  bool isEndSkill;
  bool isHitSuperSkill;
  bool isLosehitFight;
};

class GrabReloadParam : public ReloadStateParam {
 public:
  GrabReloadParam(bool grab, bool grabAtk) : isGrab(grab), isGrabAtk(grabAtk) {}
  bool isGrab;
  bool isGrabAtk;
};

/// One thing a fighter can be doing. Each fighter owns one object per kind for its whole life; the fighter calls
/// ExcuseState and then CheckNextState every step, and switches between them only through ChangeState. The human's
/// and the computer's states derive from the same bases and say only how they differ.
class BasicState {
 public:
  BasicState(BaseCharacter& parent, StateID id) : _parent(parent), _stateID(id) {}
  virtual ~BasicState() = default;
  BasicState(const BasicState&) = delete;
  BasicState& operator=(const BasicState&) = delete;

  StateID ID() const { return _stateID; }
  BaseCharacter& parent() const { return _parent; }

  /// Copies the state's settings from the fighter's current definition.
  virtual void LoadData() {}
  /// Decides and makes the next transition; runs every step after ExcuseState.
  virtual void CheckNextState() {}
  virtual void ReloadState(const ReloadStateParam* reloadData) { (void)reloadData; }
  /// The state's work of one step.
  virtual void ExcuseState() {}
  virtual void EnterState() {}
  virtual void ExitState() {}
  /// May the fighter go into this state now (enough ki, in range…)?
  virtual bool CanEnterState() const { return true; }

 protected:
  BaseCharacter& _parent;

 private:
  StateID _stateID;
};

/// Where a fighter waits until the intro gives it something to do.
class NullState final : public BasicState {
 public:
  explicit NullState(BaseCharacter& parent) : BasicState(parent, StateID::NullStateID) {}
};

/// The base of the two hit reactions: they carry the hit that put the fighter into them.
class HitStateBase : public BasicState {
 public:
  using BasicState::BasicState;
  HitData hitData;
};

}  // namespace skyrend
