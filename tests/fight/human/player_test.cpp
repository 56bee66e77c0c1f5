/*
 * Plays the human fighter through simulated keys and fingers, and checks which state it enters,
 * what ki it pays and what its buttons show. The fixture authors short timings into the heroes
 * before the fighters are built, and at 60 steps a second these become small numbers of steps that
 * the tests count off. Input is read when the engine steps, so a press needs a step to take
 * effect. Settings changed later through the definition reach the states after a switch to the
 * same member.
 */
#include <gtest/gtest.h>

#include "fight/fight_fixture.h"
#include "fight/fighter/skill_launcher.h"
#include "fight/human/player_attack_states.h"
#include "fight/human/player_control.h"

namespace skyrend {
namespace {

using engine::Key;

/// A figure that only writes down what it is asked to play.
struct RecordingView : SkeletonView {
  // Names in the order asked for, repeats included. CurrentAnimation hands out a view into the
  // last entry, which the next SetAnimation may invalidate when the vector grows.
  std::vector<std::string> played;
  std::string_view CurrentAnimation(int) const override {
    return played.empty() ? std::string_view() : std::string_view(played.back());  // never a temporary copy
  }
  void SetAnimation(int, std::string_view name, bool) override { played.emplace_back(name); }
  void ClearTracks() override {}
  void SetRig(const std::string&, const std::string&) override {}
  void SetTimeScale(float) override {}
};

/// A human fighter of short, round timings against a computer of probes, steered by the keyboard.
struct Human : FightFixture {
  PlayerControl* player = nullptr;
  ProbeFighter* computer = nullptr;
  RecordingView figure;

  Human() {
    for (int id = 0; id < 4; ++id) Author(heroes.Hero(id));
    computer = &Fighter("NPC", {60, 100}, false);
    engine::Node& root = scene().CreateRoot("Human");
    root.position = {0, 100};
    engine::Node& body = root.CreateChild("BODY");
    body.layer = kHumanLayer;
    body.Add<engine::BoxCollider>().size = {20, 40};
    player = &root.Add<PlayerControl>();
    player->Bind(context);
    player->animator = &root.Add<HeroAnimator>();
    player->animator->Bind(&figure);
    player->moveHandler = &root.Add<FighterMoveController2D>();
    player->SetOpponent(computer);
    computer->SetOpponent(player);
    context.human = player;
    player->InitFighter({0}, true);
    Init(*computer, {0}, false);
    player->StartFight();
  }
  static void Author(CharacterInfo& hero) {
    // In steps: the next attack is accepted from 0.1 s, 6 steps, and a combo step left alone ends
    // at 0.4 s, 24 steps.
    hero.atkData.assign(4, AtkStateData{.changeTime = 0.1f, .moveTime = 0.1f, .endTime = 0.4f});
    hero.dashStateData = {.waitTime = 0.1f, .endTime = 0.5f, .kiCost = 30};
    hero.phiTieuData.kiCost = 20;
    hero.phiTieuData.endTime = 0.3f;
    hero.kameData.kiCost = 60;
    hero.kameData.endTime = 1;
    hero.coolDownKame = 5;
    hero.chargeEnergyData = {.recoverySpd = 60, .waitTime = 0.2f};
    hero.counterStateData = {.endTime = 0.5f, .counterTime = 0.3f};
  }
  /// One step with `keys` pressed in it and let go after it.
  void Tap(std::initializer_list<Key> keys) {
    // All keys go down before the same step, which is how a test presents two inputs at once; an
    // empty list runs one step with nothing newly pressed.
    for (Key k : keys) engine.input().KeyDown(k);
    engine.Step();
    for (Key k : keys) engine.input().KeyUp(k);
  }
  void Hold(Key key, bool down) { down ? engine.input().KeyDown(key) : engine.input().KeyUp(key); }
  /// The active member's own definition, which the states reload on a switch.
  CharacterInfo& Definition() const { return player->baseCharInfos[0].levelPowerInfo[0]; }
  // The four steps share one state ID, so tests tell them apart by the address of the state
  // object.
  BasicState* Combo(int step) const { return player->states.atkComboState[step].get(); }
};

TEST_F(Human, RepeatedAttackChainsTheFourStepsOnlyInsideEachWindow) {
  Tap({Key::J});
  EXPECT_EQ(player->currentState(), Combo(0));
  Tap({Key::J});  // before the step's change time: ignored
  EXPECT_EQ(player->currentState(), Combo(0));
  for (int step = 1; step < 4; ++step) {
    // Six steps plus the one inside Tap make 7, just past the change time of 6.
    Steps(6);
    Tap({Key::J});
    EXPECT_EQ(player->currentState(), Combo(step)) << step;
  }
  Steps(6);
  Tap({Key::J});  // the last step chains no further
  EXPECT_EQ(player->currentState(), Combo(3));
  // With the 7 steps above, 25 have passed since the last combo step began, one more than its 24.
  Steps(18);
  EXPECT_EQ(player->stateID(), StateID::IdleStateID);
  EXPECT_EQ(std::count(computer->alerts.begin(), computer->alerts.end(), StateID::AtkComboStateID), 4);
}

TEST_F(Human, MashingAttackRunsTheWholeCombo) {
  std::vector<BasicState*> entered;
  for (int frame = 0; frame < 40; ++frame) {
    Tap(frame % 2 == 0 ? std::initializer_list<Key>{Key::J} : std::initializer_list<Key>{});
    if (entered.empty() || entered.back() != player->currentState()) entered.push_back(player->currentState());
  }
  ASSERT_GE(entered.size(), 4u);
  EXPECT_EQ(std::vector(entered.begin(), entered.begin() + 4),
            (std::vector<BasicState*>{Combo(0), Combo(1), Combo(2), Combo(3)}));
}

TEST_F(Human, OneFingerFliesWhileAnotherStrikes) {
  engine::Input& input = engine.input();
  engine::Vec2 pad{200, 550};
  // Each finger keeps its own id, so the attack touch of finger 2 leaves the drag of finger 1, 60
  // units to the right, in force.
  input.PointerDown(1, pad);
  engine.Step();
  input.PointerMove(1, pad + engine::Vec2{60, 0});
  Steps(2);
  EXPECT_EQ(player->stateID(), StateID::MoveStateID);
  float x = player->position().x;
  Steps(5);
  EXPECT_GT(player->position().x, x);
  input.PointerDown(2, player->controls().Area(TouchControls::Button::ATK).Center());
  engine.Step();
  EXPECT_EQ(player->currentState(), Combo(0));
  input.PointerUp(2, {});
  Steps(30);  // the combo ends with the pad still pushed
  EXPECT_EQ(player->stateID(), StateID::MoveStateID);
}

TEST_F(Human, AStepThatLandsStopsSlidingAndGivesKiBackOnLeaving) {
  // A limit of 600 units a second allows up to 10 units in one step, so a slide that went on would
  // be easy to see.
  Definition().atkData[0].spdMax = 600;
  player->SwitchChar(0);  // the states take the new settings
  player->KI(148);
  Tap({Key::J});
  float x = player->position().x;
  AtkReloadParam landed(true, false);
  player->currentState()->ReloadState(&landed);
  Steps(3);
  EXPECT_EQ(player->position().x, x);
  Steps(30);
  // The landed hit is worth 5 ki, added when the state is left: 148 + 5.
  EXPECT_EQ(player->KI(), 153);  // may pass the maximum
}

TEST_F(Human, TheTransitionsTakeTheirInputsInTheTablesOrder) {
  const struct {
    const char* what;
    std::vector<Key> held;  // held through both steps
    std::vector<Key> then;  // pressed in the second step
    StateID expected;
  } cases[] = {
      {"block beats attack", {}, {Key::Space, Key::J}, StateID::BlockStateID},
      {"charge from idle", {}, {Key::Shift}, StateID::ChargeEnergyStateID},
      {"in idle a pushed pad beats the teleport", {}, {Key::D, Key::U}, StateID::MoveStateID},
      {"in move the teleport comes before the pad", {Key::D}, {Key::U}, StateID::DashStateID},
      {"charge while moving", {Key::D}, {Key::Shift}, StateID::ChargeEnergyStateID},
      {"guard while charging is the counter stance", {Key::Shift}, {Key::Space}, StateID::CounterStateID},
      {"attack while charging is the strong attack", {Key::Shift}, {Key::J}, StateID::SuperMoveStateID},
      {"a ki blast", {}, {Key::K}, StateID::NormalMoveStateID},
      {"a beam", {}, {Key::L}, StateID::UltimateMoveStateID},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh fight with 75 ki, enough for the dearest skill in the table,
    // the beam at 60, so no case depends on what the one before it spent.
    player->StartFight();
    player->KI(75);
    // Held keys get a step of their own. D alone first enters move, where U then wins, while D and
    // U in the same step from idle give move.
    for (Key k : c.held) Hold(k, true);
    engine.Step();
    for (Key k : c.then) Hold(k, true);
    engine.Step();
    EXPECT_EQ(player->stateID(), c.expected);
    for (Key k : c.held) Hold(k, false);
    for (Key k : c.then) Hold(k, false);
    engine.Step();
  }
}

TEST_F(Human, ASkillWithoutTheKiIsRefusedAndShowsItsLock) {
  player->KI(10);
  Tap({Key::K});
  EXPECT_EQ(player->stateID(), StateID::IdleStateID);
  EXPECT_TRUE(player->inputNote().lockKi.Enable());
  EXPECT_TRUE(player->inputNote().lockUltra.Enable());  // never unlocked for this hero
  EXPECT_FALSE(player->inputNote().notices.empty());
}

TEST_F(Human, ADashPressedAgainRestartsAndPaysAgain) {
  // Each dash costs 30: 75 falls to 45, then to 15, which cannot pay for a third.
  Tap({Key::U});
  ASSERT_EQ(player->stateID(), StateID::DashStateID);
  EXPECT_EQ(player->KI(), 45);
  Steps(10);
  Tap({Key::U});
  EXPECT_EQ(player->stateID(), StateID::DashStateID);
  EXPECT_EQ(player->KI(), 15);
  Tap({Key::U});  // not enough ki left: the button is locked
  EXPECT_EQ(player->KI(), 15);
}

TEST_F(Human, ChargingEndsOnReleaseOnlyOnceTheWindUpIsOver) {
  Hold(Key::Shift, true);
  Steps(2);
  Hold(Key::Shift, false);
  // The wind-up is 0.2 s, 12 steps. After 5 steps in all the release is still waiting, and after
  // 17 it has taken effect.
  Steps(3);
  EXPECT_EQ(player->stateID(), StateID::ChargeEnergyStateID);
  Steps(12);
  EXPECT_EQ(player->stateID(), StateID::IdleStateID);
  Hold(Key::Shift, true);
  Steps(120);
  EXPECT_GE(player->KI(), player->MaxKI());
  Hold(Key::Shift, false);
  Steps(1);
  EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(Human, WithKiFullFromTheStartLettingGoOfChargeStandsAtOnce) {
  player->KI(player->MaxKI());  // no wind-up has ever run
  Hold(Key::Shift, true);
  Steps(2);
  EXPECT_EQ(player->stateID(), StateID::ChargeEnergyStateID);
  Hold(Key::Shift, false);
  Steps(2);
  EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(Human, ABeamThatEndsTheCastFromItsOwnStartStillGoesBack) {
  struct Skills : SkillLauncher {
    int despawned = 0;
    int StartSkill(const std::string&, BaseCharacter& owner, engine::Vec2, engine::Vec2) override {
      // The report reaches the state while it is still inside its own call to StartSkill, before
      // it knows the skill's id. The 9 returned afterwards must therefore still be handed to
      // Despawn.
      SuperSkillReloadParam over(true, false, false);
      owner.currentState()->ReloadState(&over);
      return 9;
    }
    void OwnerPushSpeed(int, float) override {}
    void Despawn(int skill) override { despawned = skill; }
  } fx;
  Definition().kameData.projectile = {.templateName = "beam", .timeCreate = 0.1f};
  player->skills = &fx;
  player->SwitchChar(0);
  player->KI(75);
  Tap({Key::L});
  ASSERT_EQ(player->stateID(), StateID::UltimateMoveStateID);
  // The launch comes at 6 steps and the cast would run for 60, so being idle after 30 shows that
  // the report ended it.
  Steps(30);
  EXPECT_EQ(player->stateID(), StateID::IdleStateID);
  EXPECT_EQ(fx.despawned, 9);
}

TEST_F(Human, ABeamClashHoldsTheCastAndEachTapPushes) {
  struct Skills : SkillLauncher {
    int pushes = 0, despawned = 0;
    int StartSkill(const std::string&, BaseCharacter&, engine::Vec2, engine::Vec2) override { return 7; }
    void OwnerPushSpeed(int, float) override { ++pushes; }
    void Despawn(int skill) override { despawned = skill; }
  } fx;
  Definition().kameData.projectile = {.templateName = "beam", .timeCreate = 0.1f};
  player->skills = &fx;
  bool clashButton = false;
  context.showClashButton = [&] { clashButton = true; };
  context.hideClashButton = [&] { clashButton = false; };
  player->SwitchChar(0);
  player->KI(75);
  Tap({Key::L});
  ASSERT_EQ(player->stateID(), StateID::UltimateMoveStateID);
  EXPECT_TRUE(player->inputNote().coolDownKame.Enable());
  EXPECT_TRUE(player->isStrongSkill());
  Steps(10);
  SuperSkillReloadParam clash(false, true, false);
  player->currentState()->ReloadState(&clash);
  EXPECT_TRUE(clashButton);
  // The cast is now 81 steps old, against an end time of 60, and the clash alone keeps it going.
  Steps(70);  // past the end time
  EXPECT_EQ(player->stateID(), StateID::UltimateMoveStateID);
  Tap({Key::J});
  // A step without J parts the two presses, so they count as two pushes.
  Tap({});
  Tap({Key::J});
  EXPECT_EQ(fx.pushes, 2);
  SuperSkillReloadParam over(true, false, false);
  player->currentState()->ReloadState(&over);
  EXPECT_EQ(player->stateID(), StateID::IdleStateID);
  EXPECT_FALSE(player->isStrongSkill());
  EXPECT_FALSE(clashButton);   // the cast is over, and so is the clash
  EXPECT_EQ(fx.despawned, 7);  // the beam was not one that goes by itself
}

TEST_F(Human, TheCooldownIsShortenedByTheTalentToHalfASecondAtLeast) {
  for (auto [talent, expected] : {std::pair{2.f, 3.f}, std::pair{9.f, 0.5f}}) {
    // From a cooldown of 5, a talent of 2 leaves 3, while 9 would leave -4 and is held at 0.5.
    heroes.SetTalent(ETalent::SKILL_SPECIAL, talent);
    player->StartFight();
    player->KI(75);
    // Clears the cooldown left by the previous pass, which would otherwise still be on the button.
    player->inputNote().coolDownKame.Active(0, false);
    Tap({Key::L});
    ASSERT_EQ(player->stateID(), StateID::UltimateMoveStateID);
    EXPECT_EQ(player->inputNote().coolDownKame.text, fmt::format("{}", expected));
  }
}

TEST_F(Human, TheUltimatesCooldownIsShortenedByItsOwnTalent) {
  // The two talents differ so that using the wrong one would take off 4 instead of 2.
  heroes.SetTalent(ETalent::SKILL_SPECIAL, 4);
  heroes.SetTalent(ETalent::SKILL_ULTIMATE, 2);
  player->StartFight();
  player->KI(player->MaxKI());
  player->inputCtr().unlockUltra(true);
  Tap({Key::I});
  ASSERT_EQ(player->stateID(), StateID::UlTraMoveStateID);
  float expected = Definition().coolDownUltra - 2;
  EXPECT_EQ(player->inputNote().coolDownUltra.text, fmt::format("{}", expected));
}

}  // namespace
}  // namespace skyrend

namespace skyrend {
namespace {

TEST_F(Human, KiBlastsAlternateHandsAndPayTheirKi) {
  for (int blast = 0; blast < 2; ++blast) {
    Tap({Key::K});
    EXPECT_EQ(player->stateID(), StateID::NormalMoveStateID);
    // These 20 steps outlast the blast's 0.3 s, 18 steps, so the next press starts a new blast
    // from rest.
    Steps(20);
  }
  std::vector<std::string> throws;
  for (const std::string& name : figure.played)
    if (name.starts_with("Normal_Skill")) throws.push_back(name);
  EXPECT_EQ(throws, (std::vector<std::string>{"Normal_Skill_1", "Normal_Skill_0"}));
  // Two blasts at 20 ki from 75 leave 35.
  EXPECT_EQ(player->KI(), 35);
}

TEST_F(Human, TheUltimatesTutorialLetsItBeCastWithoutKi) {
  // The cost is raised above the ki in hand so that the first press is refused; the same press
  // succeeds once both tutorial flags are set.
  Definition().ultimateData.kiCost = 100;
  player->SwitchChar(0);
  player->KI(0);
  Tap({Key::I});
  EXPECT_EQ(player->stateID(), StateID::IdleStateID);
  context.ultraTutorial = true;
  player->gates.ultraTutorialRun = true;
  Tap({Key::I});
  EXPECT_EQ(player->stateID(), StateID::UlTraMoveStateID);
}

}  // namespace
}  // namespace skyrend
