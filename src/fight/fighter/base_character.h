#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/character_info.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "fight/fighter/base_char_info.h"
#include "fight/fighter/basic_state.h"
#include "fight/fighter/fight_context.h"

namespace engine {
class Node;
}

namespace skyrend {

class FighterMoveController2D;
class HeroAnimator;
class SkillLauncher;

/// The state objects of one fighter, one per kind, made once when the fighter is built. The human and the computer
/// kinds fill them with their own members of each family; slots 4 and 5 of the combo stay empty.
struct FighterStates {
  std::unique_ptr<BasicState> idleState, moveState, dashState, blockState, counterState, chargeEnergyState,
      phiTieuState, kameState, ultraMoveState, superMoveState, deadState, winState;
  std::array<std::unique_ptr<BasicState>, 6> atkComboState;
  std::unique_ptr<HitStateBase> hitNormalState, hitHardState;
};

/// A fighter: one side's team of up to three members, the active one's definition, HP and ki, the link to the other
/// side, and the state that now runs. It steps in the next member when the active one falls, revives a fallen side,
/// settles the melee hits it lands and the hits it takes, and turns directions in its body frame into the world.
/// The human and computer kinds derive from it and add only their states, their thinking and their death.
class BaseCharacter : public engine::Component {
 public:
  BaseCharacter();
  ~BaseCharacter() override;

  /// The battle's shared context; bound before InitFighter and kept for the fighter's life.
  void Bind(FightContext& context) { context_ = &context; }
  FightContext& context() const { return *context_; }

  // Building and the team.
  virtual void InitFighter(const std::vector<int>& charIds, bool isHero);
  void LoadCharInfo(const std::vector<int>& charIds, bool isHero);
  BaseCharInfo LoadCharInfo(int charId, bool isHero);
  /// Makes member `id` active: its definition, level, HP and ki, the match set-up's active slot, the HUD.
  virtual void SwitchChar(int id);
  void InitHub(bool isPlayer);
  /// Brings a fallen side back after a granted revive.
  virtual void Reborn();
  /// The end of the intro: the fight is on.
  virtual void StartFight();

  // The state machine.
  /// Leaves the running state and enters `next`; refused once the fighter is out.
  void ChangeState(BasicState& next);
  BasicState* currentState() const { return currentState_; }
  StateID stateID() const { return currentState_ ? currentState_->ID() : StateID::NullStateID; }
  FighterStates states;

  // What the other side and the states read and write.
  int HP() const { return _hp; }
  void HP(int value);
  float KI() const { return _ki; }
  void KI(float value);
  int MaxHP() const { return maxHP; }
  float MaxKI() const { return maxKI; }
  /// Ki for a step of the combo that hit; never clamped, so it may end above the maximum.
  void RecoveryKI() { KI(KI() + 5); }
  bool isDead() const { return _isDead; }
  bool isTraining() const { return trainingMode; }
  bool isStrongSkill() const { return isStrongSkill_; }
  void isStrongSkill(bool value) { isStrongSkill_ = value; }
  bool LockUltraSkill() const { return lockUltraSkill_; }
  void LockUltraSkill(bool value) { lockUltraSkill_ = value; }
  void SetHitDataIndex(HitDataIndexName index) { currentHitDataIndex = index; }
  void SetTraining(bool training) { trainingMode = training; }
  /// The active member's hit of that name, or none.
  const HitData* GetHitData(HitDataIndexName index) const;
  const CharacterInfo& currentPowerData() const;
  const std::vector<CharacterInfo>& levelPowerInfo() const;
  const BaseCharInfo& currentCharInfo() const { return baseCharInfos.at(currentChar); }
  bool isMaxPowerLevel() const { return static_cast<int>(levelPowerInfo().size()) == currentPowerLevel + 1; }
  bool isHumanSide() const { return isHumanSide_; }
  BaseCharacter* opponent() const { return _oppenent.get(); }
  void SetOpponent(BaseCharacter* other) { _oppenent = other; }

  // The body frame.
  bool Flip() const;
  engine::Vec2 Up() const;
  engine::Vec2 Right() const;
  float EulerRight() const;
  engine::Vec2 position() const;
  /// Jumps there at once, landing inside the arena however close to its edge the spot is.
  void TeleportTo(engine::Vec2 at);
  engine::Vec2 GetOpDirection() const;
  engine::Vec2 GetAtkDirection() const;
  void ForceFacingEnemy();
  /// Faces the opponent's side; level on the ground, tilted towards it in the air. Straight above or below counts
  /// as the left.
  void UpdateFacingEnemy();
  void StopFacingEnemy();
  void OnRightBody() { StopFacingEnemy(); }
  engine::Vec2 CalculatorSpawnPosition(engine::Vec2 offset);
  void FlipFX(engine::Node& tf) const;

  // Hits.
  /// The melee hit of this fighter's attack box reached the other side at `position`.
  void hitOpponent(engine::Vec2 position);
  /// A hit from the other side: its attack box, a skill or the counter reply.
  virtual void OnGetHit(const HitData& hit, engine::Vec2 position);

  // Hooks of the kinds.
  virtual void OnDead();
  virtual void OnWin();
  virtual void OnPause();
  virtual void OnResume();
  virtual void AlertAI(StateID stateID) { (void)stateID; }
  virtual void AlertUltimateMove() {}
  // A member switch after a fall: the fallen one goes down, the next drops in, and the fight goes on.
  virtual void RebornWithCharStart();
  virtual void RebornWithCharEnter();
  virtual void RebornWithCharComplete();
  void PlayAnimation(std::string_view animName);
  void PlaySound(SoundIndex sound);
  /// The after-image's colour: the definition's own; the human's is its rank's.
  virtual engine::Color GhostColor() const;
  /// A skill started with this fighter as its owner, or 0 when there is nothing to start it.
  int LaunchSkill(const std::string& templateName, engine::Vec2 at, engine::Vec2 right);

  // Parts of the fighter, found when it is built.
  engine::Node* bodyTrans = nullptr;
  engine::Node* tmpTrans = nullptr;
  HeroAnimator* animator = nullptr;
  FighterMoveController2D* moveHandler = nullptr;
  FighterHud* hub = nullptr;
  FighterFx* fx = nullptr;
  /// Starts the skills its states throw; none in a fight without them.
  SkillLauncher* skills = nullptr;

  /// The layers of the other side's hit areas, set on the template; skills aim at them.
  uint32_t opMask = 0;
  int Level = 0;
  int rankUp = 0;
  std::vector<BaseCharInfo> baseCharInfos;
  int currentChar = 0;
  int currentPowerLevel = 0;
  bool isIEDead = false;
  bool isFacingRight = true;
  bool canBeDashAtk = false;
  bool canCounterAtk = false;
  bool trainingMode = false;
  bool isIniting = false;
  bool isBoosterPower = false;  // the human bought the power booster: this (computer) side takes more damage
  HitDataIndexName currentHitDataIndex = HitDataIndexName::ATK_COMBO_1;

 protected:
  void Awake() override;
  void Update() override;
  /// Around the running state's step: the human reads its input before, the computer clears its alerts after.
  virtual void BeforeState() {}
  virtual void AfterState() {}
  /// A state was just entered; the human tells the other side.
  virtual void OnStateEntered(BasicState& entered) { (void)entered; }
  /// What a landed hit costs this fighter: the human and the computer sides count it differently.
  virtual void OnGetDame(const HitData& hit, bool isHitBlock);
  /// Names the fighter and finds its parts: the body "BODY" and its picture "SPRITE", the mover and the animator.
  void MakeFighter(std::string name);
  void FindBody();

  BasicState* currentState_ = nullptr;
  std::unique_ptr<NullState> nullState_;
  int maxHP = 0;
  int _hp = 0;
  float maxKI = 0;
  float _ki = 0;
  bool _isDead = false;

 private:
  void Enter(BasicState* state);
  void LoadHero(BaseCharInfo& info);
  void LoadOpponent(BaseCharInfo& info);
  void OnGetReactingHit(const HitData& hit, engine::Vec2 position, HitStateBase* hitState, bool counterFx);
  void EnterHitState(const HitData& hit, HitStateBase* hitState);
  void ReplyToCounter(engine::Vec2 position, bool withFx);
  void ShowWaitingMembers(int previous, int next);
  void ShowAllMembers();
  void StepInAfterFall();
  engine::Routine IEReborWithChar(int slot);
  void ApplyTeamSlot(int heroId);

  FightContext ownContext_;  // until the battle binds its own
  FightContext* context_ = &ownContext_;
  engine::Ref<BaseCharacter> _oppenent;
  bool isHumanSide_ = false;
  bool isStrongSkill_ = false;
  bool lockUltraSkill_ = false;
  bool switching_ = false;  // a member switch after a fall is under way
};

}  // namespace skyrend
