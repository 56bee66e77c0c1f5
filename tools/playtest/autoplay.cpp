// `autoplay on|off`: a bot plays the human side of the fight. It only reads the fight and works the fight's named
// controls and move pad, the way `control` and `pad` do, so that what it wins it wins as a player could.
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "fight/battle/in_game_manager.h"
#include "fight/human/player_control.h"
#include "fight/tutorial/tutorial_scene.h"
#include "playtest.h"

namespace playtest {
namespace {

using skyrend::BaseCharacter;
using skyrend::PlayerControl;
using skyrend::StateID;
using skyrend::TouchControls;
using Button = TouchControls::Button;
using Step = skyrend::TutorialScene::Step;

constexpr int kThinkSteps = 6;              // a decision every tenth of a second, about as quick as a thumb
constexpr float kMeleeRange = 60;           // a little inside the computer's own reach, so that combos connect
constexpr float kThreatRange = 110;         // close enough for an attack to land soon
constexpr float kLowKiShare = 0.3f;         // below this share of its ki the bot charges when it can afford to
constexpr float kFullKiShare = 0.9f;        // and stops charging here
constexpr int kReactionSteps[] = {10, 24};  // how long the bot takes to answer what it sees, in steps
constexpr float kUnpromptedUltimate =
    0.02f;  // the chance in a decision that a ready ultimate goes without a beam to meet
constexpr uint64_t kSeedSalt = 0x6a09e667f3bcc908ULL;  // the bot's draws never line up with the game's own
constexpr int kMemberTapSteps = 20;  // a portrait is tapped again after this long, in case a cooldown ate the tap
constexpr int kFingerId = 7;         // the finger that taps portraits, apart from the ones `touch` and `tap` use

bool Attacking(StateID state) {
  switch (state) {
    case StateID::AtkComboStateID:
    case StateID::SuperMoveStateID:
    case StateID::DashStateID:
    case StateID::CounterStateID:
      return true;
    default:
      return false;
  }
}

bool Casting(StateID state) {
  return state == StateID::NormalMoveStateID || state == StateID::UltimateMoveStateID ||
         state == StateID::UlTraMoveStateID;
}

/// The bot itself, run before the fighters each step so that what it presses is read in the same step. A tap is
/// a press held for one step; block and charge are held for a while and let go early when the reason has passed.
class Bot : public engine::System {
 public:
  Bot(Game& game, uint64_t seed) : game_(game), random_(seed ^ kSeedSalt) {
    game.beforeStep = [this] { MoveFinger(); };
  }
  ~Bot() override { game_.beforeStep = nullptr; }

  void On(bool on) { on_ = on; }

  void EarlyStep(engine::Engine& engine) override {
    // Off, with nothing held: no need to look for the fighter. Whichever comes next is a new one to the bot.
    if (!on_ && !playing_) return void(human_ = nullptr);
    PlayerControl* human = engine.FindObjectOfType<PlayerControl>();
    if (human != human_) Forget(human);
    if (!human) return;
    TouchControls& controls = human->controls();
    BaseCharacter* other = human->opponent();
    if (!on_ || !other || !Running(*human)) return LetGoOfAll(controls);
    Play(*human, *other);
  }

 private:
  // A new fight has a new fighter; the old one's controls are gone with it.
  void Forget(PlayerControl* human) {
    human_ = human;
    down_ = tapped_ = {};
    playing_ = false;
    holding_ = guideHold_ = Button::Count;
    guideStep_ = Step::Waiting;
    step_ = 0;
  }

  static bool Running(const PlayerControl& human) {
    const skyrend::InputGates& gates = human.gates;
    if (gates.isTutorial || gates.ultraTutorial) return true;
    return skyrend::InGameManager::Exists() && skyrend::InGameManager::I().isFighting() && !human.isDead();
  }

  void Play(PlayerControl& human, const BaseCharacter& other) {
    TouchControls& controls = human.controls();
    playing_ = true;
    ReleaseTaps(controls);
    ++step_;
    // A beam being gathered is met with the ultimate, a thumb's moment after it is seen, whatever else the bot was
    // doing: a sweep that comes down on the beam in flight locks the two in a clash.
    if (AnswerDue(other) && UltimateReady(human)) {
      if (holding_ != Button::Count) Press(controls, holding_, false);
      return TapEveryOtherStep(controls, Button::ULTRA);
    }
    if (holding_ != Button::Count && !KeepHolding(human, other)) Press(controls, holding_, false);
    if (holding_ != Button::Count) return;
    // A guided step waits for the one button it shows; a clash is won by tapping faster than the other side.
    // Either way a tap every other step is as fast as a press can go, as a press needs a step up before it.
    if (human.gates.ultraTutorialRun) return TapEveryOtherStep(controls, Button::ULTRA);
    if (human.gates.isTutorial && FollowGuide(human, other)) return;
    if (Casting(human.stateID()) && Casting(other.stateID())) return TapEveryOtherStep(controls, Button::SCREEN_TAB);
    if (step_ % kThinkSteps == 0) Think(human, other);
  }

  /// Does what the first fight's guide asks in its step, and lets go of what it held there once the step is over.
  /// Answers false once the guide has nothing more to ask.
  bool FollowGuide(PlayerControl& human, const BaseCharacter& other) {
    TouchControls& controls = human.controls();
    Step step = skyrend::TutorialScene::Exists() ? skyrend::TutorialScene::I().step() : Step::Done;
    if (step != guideStep_ && guideHold_ != Button::Count)
      Press(controls, guideHold_, false), guideHold_ = Button::Count;
    if (step != guideStep_) controls.SetPad({0, 0});
    guideStep_ = step;
    switch (step) {
      case Step::Move:
        return controls.SetPad((other.position() - human.position()).Normalized()), true;
      case Step::Attack:
        return TapEveryOtherStep(controls, Button::ATK), true;
      case Step::Block:
        return HoldForGuide(controls, Button::BLOCK), true;
      case Step::Ki:
        return TapEveryOtherStep(controls, Button::KI), true;
      case Step::Teleport:
        return TapEveryOtherStep(controls, Button::TELEPORT), true;
      case Step::Charge:
        return HoldForGuide(controls, Button::CHARGE), true;
      case Step::Kame:
        return TapEveryOtherStep(controls, Button::KAME), true;
      case Step::Ultra:
        return TapEveryOtherStep(controls, Button::ULTRA), true;
      case Step::ChangeHero:
        return TapPortrait(), true;
      default:
        return false;
    }
  }

  void HoldForGuide(TouchControls& controls, Button button) {
    if (guideHold_ == button) return;
    Press(controls, button, true);
    guideHold_ = button;
  }

  /// The first waiting member's portrait, tapped as a finger would, through the HUD's own hit test.
  void TapPortrait() {
    if (step_ % kMemberTapSteps != 0) return;
    std::string whyNot;
    std::optional<engine::Vec2> centre;
    if (const auto& finder = buttonFinder()) centre = finder(game_, "p1_member1", whyNot);
    if (centre) fingerAt_ = centre;
  }

  /// A finger goes down before one step and lifts before the next, as the device would report a tap.
  void MoveFinger() {
    engine::Input& input = game_.engine().input();
    if (fingerDown_) input.PointerUp(kFingerId, *fingerAt_), fingerAt_.reset();
    fingerDown_ = fingerAt_.has_value();
    if (fingerDown_) input.PointerDown(kFingerId, *fingerAt_);
  }

  void Think(PlayerControl& human, const BaseCharacter& other) {
    TouchControls& controls = human.controls();
    engine::Vec2 toOther = other.position() - human.position();
    float distance = toOther.Length();
    if (ShouldBlock(other, distance)) return Hold(controls, Button::BLOCK, random_.Range(20, 40));
    if (ShouldCharge(human, distance)) return Hold(controls, Button::CHARGE, random_.Range(60, 120));
    if (UseSkill(human, distance)) return;
    if (distance > kMeleeRange) return controls.SetPad(toOther / distance);
    controls.SetPad({0, 0});
    Tap(controls, Button::ATK);
  }

  bool ShouldBlock(const BaseCharacter& other, float distance) {
    StateID state = other.stateID();
    if (Attacking(state) && distance < kThreatRange) return random_.Value() < 0.3f;
    return Casting(state) && random_.Value() < 0.4f;
  }

  /// Low on ki, or short of what the ultimate costs once the hero has one.
  bool ShouldCharge(PlayerControl& human, float distance) const {
    float wanted = human.LockUltraSkill() ? human.MaxKI() * kLowKiShare : human.currentPowerData().ultimateData.kiCost;
    return distance > kThreatRange && human.KI() < wanted;
  }

  /// Whether a skill of that cost leaves enough for the ultimate, once the hero has one.
  static bool KiToSpare(PlayerControl& human, float cost) {
    return human.LockUltraSkill() || human.KI() - cost >= human.currentPowerData().ultimateData.kiCost;
  }

  /// The other side's beam has been gathering for as long as the bot takes to see it.
  bool AnswerDue(const BaseCharacter& other) {
    if (other.stateID() != StateID::UltimateMoveStateID) return beamSeenAt_ = -1, false;
    if (beamSeenAt_ < 0) beamSeenAt_ = step_, reaction_ = random_.Range(kReactionSteps[0], kReactionSteps[1]);
    return step_ - beamSeenAt_ >= reaction_;
  }

  static bool UltimateReady(PlayerControl& human) {
    skyrend::InputNote& note = human.inputNote();
    return !note.lockUltra.Enable() && !note.coolDownUltra.Enable();
  }

  /// The strongest skill that is ready goes first, though the ultimate is often kept a while to meet a beam with;
  /// the others are used only with ki to spare for it, once the hero has one.
  bool UseSkill(PlayerControl& human, float distance) {
    skyrend::InputNote& note = human.inputNote();
    TouchControls& controls = human.controls();
    if (UltimateReady(human) && random_.Value() < kUnpromptedUltimate) return Tap(controls, Button::ULTRA), true;
    const skyrend::CharacterInfo& hero = human.currentPowerData();
    bool kiToSpare = KiToSpare(human, hero.kameData.kiCost);
    if (!note.lockKame.Enable() && !note.coolDownKame.Enable() && kiToSpare && random_.Value() < 0.5f)
      return Tap(controls, Button::KAME), true;
    bool blastWorthIt = distance > kMeleeRange ? random_.Value() < 0.3f : random_.Value() < 0.05f;
    if (!note.lockKi.Enable() && blastWorthIt && KiToSpare(human, hero.phiTieuData.kiCost))
      return Tap(controls, Button::KI), true;
    return false;
  }

  bool KeepHolding(const PlayerControl& human, const BaseCharacter& other) {
    if (--holdSteps_ <= 0) return false;
    if (holding_ == Button::BLOCK) return true;
    float distance = (other.position() - human.position()).Length();
    return human.KI() < human.MaxKI() * kFullKiShare && distance > kThreatRange && !Casting(other.stateID());
  }

  void TapEveryOtherStep(TouchControls& controls, Button button) {
    controls.SetPad({0, 0});
    if (step_ % 2 == 0) Tap(controls, button);
  }

  void Hold(TouchControls& controls, Button button, int steps) {
    controls.SetPad({0, 0});
    Press(controls, button, true);
    holding_ = button;
    holdSteps_ = steps;
  }

  void Tap(TouchControls& controls, Button button) {
    Press(controls, button, true);
    tapped_[TouchControls::Index(button)] = true;
  }

  void ReleaseTaps(TouchControls& controls) {
    for (int i = 0; i < TouchControls::kButtonCount; ++i)
      if (tapped_[i]) Press(controls, static_cast<Button>(i), false);
  }

  void Press(TouchControls& controls, Button button, bool down) {
    int index = TouchControls::Index(button);
    controls.Hold(button, down);
    down_[index] = down;
    if (!down) tapped_[index] = false;
    if (!down && button == holding_) holding_ = Button::Count;
  }

  // Once, when the bot stops or the fight does, so that `control` and `pad` have the controls to themselves after.
  void LetGoOfAll(TouchControls& controls) {
    if (!playing_) return;
    for (int i = 0; i < TouchControls::kButtonCount; ++i)
      if (down_[i]) Press(controls, static_cast<Button>(i), false);
    controls.SetPad({0, 0});
    guideHold_ = Button::Count;
    playing_ = false;
  }

  Game& game_;
  engine::Random random_;
  bool on_ = false;
  Step guideStep_ = Step::Waiting;
  Button guideHold_ = Button::Count;
  std::optional<engine::Vec2> fingerAt_;
  bool fingerDown_ = false;
  // Only compared, never followed: the fighter the bot last played, to notice a new fight.
  const PlayerControl* human_ = nullptr;
  std::array<bool, TouchControls::kButtonCount> down_{}, tapped_{};
  Button holding_ = Button::Count;
  int holdSteps_ = 0;
  int64_t step_ = 0;
  int64_t beamSeenAt_ = -1;
  int reaction_ = 0;
  bool playing_ = false;
};

void Autoplay(Game& game, const Arguments& args, Json& answer) {
  const std::string& how = args.At(0, "on|off");
  if (how != "on" && how != "off") throw CommandError("say on or off, not " + how);
  engine::Engine& engine = game.engine();
  Bot* bot = engine.GetSystem<Bot>();
  if (!bot) bot = &engine.AddSystem<Bot>(game, game.options().seed);
  bot->On(how == "on");
  answer["autoplay"] = how == "on";
}

const Registration autoplay([] { RegisterCommand("autoplay", Autoplay); });

}  // namespace
}  // namespace playtest
