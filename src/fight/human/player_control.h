#pragma once
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "fight/fighter/base_character.h"
#include "fight/input/input_manager.h"

namespace skyrend {

/// The fighter the player steers. Each step it reads the controls into its snapshot, sets the skill locks from
/// what its states may enter, and runs its state; every state it enters is told to the computer so that its rules
/// can answer. It pays the human side's price for hits, and when its last member falls it waits for the other
/// side's beam to end before it offers the one revive or ends the battle.
class SkillLauncher;

class PlayerControl : public BaseCharacter {
 public:
  PlayerControl();

  void InitFighter(const std::vector<int>& charIds, bool isHero) override;
  void SwitchChar(int id) override;
  void OnDead() override;
  /// The next power level of the active member; the catalogue gives each member one, so it is seldom more.
  void PowerUpLevel();

  /// The controls it reads; its own until the HUD hands it the ones it draws.
  void UseControls(TouchControls& controls) {
    controls_ = &controls;
    inputCtr_->UseControls(controls);
  }
  TouchControls& controls() const { return *controls_; }
  InputManager& inputCtr() const { return *inputCtr_; }
  InputNote& inputNote() { return note_; }
  /// Whether the fight runs and what the tutorials have freed; the battle and the tutorial keep it current.
  InputGates gates;
  /// The player switched heroes during the first-run tutorial; the tutorial clears it when it asks for a switch.
  bool isChangeHero = false;

  /// The after-image's colour: the active hero's rank in the match set-up's table, white past its end.
  engine::Color RankColor() const;
  engine::Color GhostColor() const override { return RankColor(); }
  /// The fighter's effects, or a stand-in that shows nothing.
  FighterFx& Fx() const;
  void PushSkill(int skill, float speed);
  void DespawnSkill(int skill);
  /// The scaled time of this step.
  static float DeltaTime();

 protected:
  void Update() override;
  void BeforeState() override;
  void OnStateEntered(BasicState& entered) override;

 private:
  void MakeFSM();
  void LoadLevelPower();
  void LoadStateData();
  void LoadKillData();
  void ReadControls();
  void UpdateInputNote();
  void SetIconSkill();
  engine::Routine IEDead();
  std::string Localized(const std::string& key) const;

  TouchControls ownControls_;
  TouchControls* controls_ = &ownControls_;
  InputNote note_{gates};
  std::unique_ptr<InputManager> inputCtr_;
};

}  // namespace skyrend
