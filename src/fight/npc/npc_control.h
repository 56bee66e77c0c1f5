#pragma once
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "fight/ai/ai_control.h"
#include "fight/fighter/base_character.h"

namespace skyrend {

class NpcIdleState;
class NpcMoveState;
class NpcBlockState;
class NpcDashState;
class NpcPhiTieuState;
class SkillLauncher;
struct ConfigFighterRecord;

/// The fighter the computer steers. Its states read no input: each asks its decision maker, the AIControl on the
/// same node, what to do next. It sees what the human starts for one step, slows its figure while the human's beam
/// or ultimate plays, and when its last member falls it ends the battle or calls in the next survival enemy.
class NpcControl : public BaseCharacter, public AiFighter {
 public:
  void InitFighter(const std::vector<int>& charIds, bool isHero) override;
  /// Builds the fighter from power levels given by hand rather than from the opponent table.
  void InitFighter(const std::vector<CharacterInfo>& lvPowerInfo);
  void SwitchChar(int id) override;
  void OnDead() override;
  void AlertAI(StateID stateID) override;
  void AlertUltimateMove() override;

  /// Ki is full: exactly at the maximum.
  bool IsMaxKi() const { return KI() == MaxKI(); }
  void SetAtkIndex(int index) { currentAtkIndex = index; }
  /// The beam or ultimate takes the stage on the final boss level and in the tutorial fight outside its interface
  /// phase.
  bool SkillTakesStage() const;

  // What the decision maker asks of the states.
  void SetBlockTime(float seconds) override;
  void SetMoveDirection(engine::Vec2 direction) override;
  void ResetDash() override;
  void ResetPhiTieu() override;

  AIControl* aiControl = nullptr;
  int currentAtkIndex = 0;

 protected:
  void AfterState() override;

 private:
  void Build();
  void MakeFighter();
  void MakeFSM();
  void LoadLevelPower();
  void LoadStateData();
  void LoadKillData();
  void ChangeAnimationController(const std::string& skinName);
  void UseSkinOf(int opponentId);
  const ConfigFighterRecord* Record(int opponentId) const;
  engine::Routine IEDead();
};

}  // namespace skyrend
