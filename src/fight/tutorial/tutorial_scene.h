#pragma once
#include <memory>
#include <string_view>

#include "core/util/singleton.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "fight/input/input_note.h"

namespace engine {
class Layout;
class Node;
class Text;
}  // namespace engine

namespace skyrend {

class BaseCharacter;
class InGameManager;
class PlayerControl;

/// One control the first fight's guide frees: whether it counts yet, and the highlight that points at it.
struct TutObj {
  engine::Ref<engine::Node> fxObj;
  /// The flag of the player's controls that this one opens; none for the hero-change slot, which the HUD asks.
  bool InputGates::Unlocked::*gate = nullptr;
  bool active = false;
};

/// The first run's fight: the same battle as any other, with a guide over it that frees the controls one at a time
/// (move, attack, block, ki blast, teleport, charge, beam, ultimate, hero change), each once the player has used the
/// one before as asked. The opponent only stands and takes it, without losing HP, until the guide lets it fight;
/// then the intro plays again and the fight runs to its end like any other. While this lives, the game plays by
/// the tutorial's rules.
class TutorialScene : public SingletonMono<TutorialScene> {
 public:
  /// The guide's steps in order; the bot that plays the fight follows them.
  enum class Step { Waiting, Move, Attack, Block, Ki, Teleport, Charge, Kame, Ultra, ChangeHero, FreeFight, Done };
  static std::string_view StepName(Step step);

  TutorialScene();
  ~TutorialScene() override;

  /// Builds the guide's layout under the HUD root.
  void Build(engine::Node& hudRoot);

  TutObj objMoveJoystic, objCharge, objATK, objKi, objKame, objTeleport, objBlock, objUltra, objChangeHero;
  engine::Ref<engine::Node> objFxSelectChange, objLock, objAlert, objTargetNPC;
  engine::Text* txtMoveHere = nullptr;
  /// How close to the opponent the move step brings the fighter, in world units.
  float targetMoveDistance = 60;
  engine::Ref<engine::Node> tfATK, tfKI, tfUltra, tfKame, tfTele, tfBlock, tfCharge;

  void UnlockUIObj(TutObj& obj);
  void LockUIObj(TutObj& obj);
  void UnlockAll();
  void Localize();
  Step step() const { return step_; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void BindControl(TutObj& obj, const char* fx, bool InputGates::Unlocked::*gate);
  void Apply(const TutObj& obj);
  void BindButtons(engine::Node* controls);
  void Show(engine::Ref<engine::Node>& tf);
  void LockHeroChange(bool locked);
  PlayerControl* Human() const;
  BaseCharacter* Computer() const;
  float Distance() const;
  void PlaceMarker();

  engine::Routine Guide();
  engine::Routine MoveStep();
  engine::Routine AttackStep();
  engine::Routine BlockStep();
  engine::Routine KiStep();
  engine::Routine TeleportStep();
  engine::Routine ChargeStep();
  engine::Routine KameStep();
  engine::Routine UltraStep();
  engine::Routine ChangeHeroStep();
  engine::Routine FreeFight();

  std::unique_ptr<engine::Layout> layout_;
  Step step_ = Step::Waiting;
};

}  // namespace skyrend
