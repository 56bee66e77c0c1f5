/*
 * Checks how fingers, keys and the pad become one step's input for a fighter. TouchControls turns
 * raw input into axes and button presses, and InputManager copies these into its own fields as far
 * as the gates, locks and cooldowns allow, leaving a notice for some refusals. Refresh has to run
 * before UpdateInput in each step, because a press is new only in the first Refresh that sees it.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "fight/input/input_manager.h"

namespace skyrend {
namespace {

using Button = TouchControls::Button;

/// The snapshot over controls worked by hand, with notices kept as their keys.
struct Snapshot : ::testing::Test {
  // Declared first because the note and the snapshot are both built on it; changing a gate in a
  // test therefore acts on both.
  InputGates gates{.isFighting = true};
  InputNote note{gates};
  TouchControls controls;
  engine::Input input;
  // The last argument looks up a notice's text. Returning the key itself lets tests compare keys.
  InputManager snapshot{controls, note, gates, [](const std::string& key) { return key; }};

  Snapshot() { controls.LayOut({1280, 720}); }
  /// One step with these buttons pressed this step.
  void Press(std::initializer_list<Button> buttons, float deltaTime = 1.f / 60) {
    for (Button b : buttons) controls.Hold(b, true);
    controls.Refresh(input);
    snapshot.UpdateInput(deltaTime);
    // Released only after the update has read the press. The Refresh that follows records the
    // release, so the next Press of the same button counts as new.
    for (Button b : buttons) controls.Hold(b, false);
    controls.Refresh(input);
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> texts;
    for (const auto& n : note.notices) texts.push_back(n.text);
    return texts;
  }
};

// Cooling is judged before the lock, so a beam that is both cooling and locked is refused without
// a notice. A locked ultimate asks for the level while the hero has not unlocked it, and for ki
// afterwards.
TEST_F(Snapshot, SkillPressesCountOnlyWhenUnlockedCoolAndUnlockedForTheHero) {
  const struct {
    const char* what;
    Button button;
    bool locked, cooling, unlockUltra, accepted;
    std::vector<std::string> notices;
  } cases[] = {
      {"free ki blast", Button::KI, false, false, true, true, {}},
      {"ki blast without ki", Button::KI, true, false, true, false, {"Other.NotEnoughKI"}},
      {"free beam", Button::KAME, false, false, true, true, {}},
      {"beam cooling, also locked", Button::KAME, true, true, true, false, {}},
      {"beam cool but no ki", Button::KAME, true, false, true, false, {"Other.NotEnoughKI"}},
      {"teleport without ki", Button::TELEPORT, true, false, true, false, {"Other.NotEnoughKI"}},
      {"free ultimate", Button::ULTRA, false, false, true, true, {}},
      {"ultimate cooling", Button::ULTRA, false, true, true, false, {}},
      {"ultimate not yet unlocked", Button::ULTRA, true, false, false, false, {"Other.RequireLevel10"}},
      {"ultimate locked for ki", Button::ULTRA, true, false, true, false, {"Other.NotEnoughKI"}},
  };
  // One snapshot serves all the cases, so a press accepted in one row must be cleared by the next
  // update.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    note.notices.clear();
    for (LockInput* lock : {&note.lockKi, &note.lockKame, &note.lockFlash, &note.lockUltra}) lock->Enable(c.locked);
    // Five seconds cannot run out within the single step of a case.
    note.coolDownKame.Active(c.cooling ? 5.f : 0.f, c.cooling);
    note.coolDownUltra.Active(c.cooling ? 5.f : 0.f, c.cooling);
    snapshot.unlockUltra(c.unlockUltra);
    Press({c.button});
    // Teleport is the fallback here; a row with another button needs a branch of its own.
    bool got = c.button == Button::KI      ? snapshot.ki
               : c.button == Button::KAME  ? snapshot.kame
               : c.button == Button::ULTRA ? snapshot.ultra
                                           : snapshot.teleport;
    EXPECT_EQ(got, c.accepted);
    EXPECT_EQ(Notices(), c.notices);
  }
}

TEST_F(Snapshot, CooldownsRunOnlyWhileTheFightRunsAndStopAtZero) {
  note.coolDownKame.Active(1.f, true);
  gates.isFighting = false;
  // Twelve seconds pass for a cooldown of one, and it must not move.
  for (int i = 0; i < 120; ++i) Press({}, 0.1f);
  EXPECT_TRUE(note.coolDownKame.Enable());
  EXPECT_FLOAT_EQ(note.coolDownKame.fill, 1.f);
  gates.isFighting = true;
  Press({}, 0.25f);
  EXPECT_FLOAT_EQ(note.coolDownKame.fill, 0.75f);
  // 0.75 seconds left, shown with one decimal.
  EXPECT_EQ(note.coolDownKame.text, "0.8");
  // Four quarters add up to exactly one second in binary, so the cooldown reaches zero without a
  // rounding remainder.
  for (int i = 0; i < 3; ++i) Press({}, 0.25f);
  EXPECT_FALSE(note.coolDownKame.Enable());
  EXPECT_FALSE(note.coolDownKame.overlayShown);
}

TEST_F(Snapshot, ThePadGivesOnlyADirectionAndAHeldBlockPressesOnce) {
  // A slight push counts as a full one: only the direction is kept, so 0.1 becomes 1.
  controls.SetPad({0.1f, 0.f});
  Press({Button::BLOCK});
  EXPECT_FLOAT_EQ(snapshot.moveX, 1.f);
  EXPECT_TRUE(snapshot.blockPress);
  controls.SetPad({});
  controls.Hold(Button::BLOCK, true);
  controls.Refresh(input);
  // The first Refresh sees the press and the second sees only a held button, so blockPress is off
  // while blockHold is on.
  controls.Refresh(input);
  snapshot.UpdateInput(1.f / 60);
  EXPECT_EQ(snapshot.moveX, 0.f);
  EXPECT_FALSE(snapshot.blockPress);
  EXPECT_TRUE(snapshot.blockHold);
}

TEST_F(Snapshot, OutsideTheFightTheSnapshotIsFrozen) {
  Press({Button::ATK});
  EXPECT_TRUE(snapshot.attack);
  gates.isFighting = false;
  // The button is no longer held, but the update writes nothing outside the fight, so the old
  // value stays.
  Press({});
  EXPECT_TRUE(snapshot.attack);
}

TEST_F(Snapshot, TheTutorialCountsOnlyFreedControlsAndIgnoresLocks) {
  gates.isTutorial = true;
  // Would refuse the ki blast in a normal fight; in the tutorial only gates.unlocked decides.
  note.lockKi.Enable(true);
  note.coolDownKame.Active(5, true);  // the tutorial shows no cooldown
  EXPECT_FALSE(note.coolDownKame.Enable());
  controls.SetPad({0, -1});
  Press({Button::ATK, Button::KI});
  EXPECT_FALSE(snapshot.attack);
  EXPECT_FALSE(snapshot.ki);
  EXPECT_EQ(snapshot.moveY, 0.f);
  gates.unlocked.attack = gates.unlocked.ki = gates.unlocked.move = true;
  Press({Button::ATK, Button::KI});
  EXPECT_TRUE(snapshot.attack);
  EXPECT_TRUE(snapshot.ki);
  EXPECT_EQ(snapshot.moveY, -1.f);
  gates.unlocked.move = false;  // a locked pad keeps its direction
  controls.SetPad({});
  Press({});
  // Closing the gate stops the field from being written, so it keeps -1 although the pad is
  // centred again.
  EXPECT_EQ(snapshot.moveY, -1.f);
  EXPECT_TRUE(note.notices.empty());
}

TEST_F(Snapshot, TheUltimatesTutorialReadsOnlyTheUltimateOnceItsStepRuns) {
  gates.ultraTutorial = true;
  // The step has not begun, so even the ultimate is refused.
  Press({Button::ULTRA, Button::ATK});
  EXPECT_FALSE(snapshot.ultra);
  gates.ultraTutorialRun = true;
  Press({Button::ULTRA, Button::ATK});
  EXPECT_TRUE(snapshot.ultra);  // not unlocked for the hero, and still let through
  EXPECT_FALSE(snapshot.attack);
}

TEST(TouchControlsTest, TwoFingersSteerAndAttackAtOnce) {
  TouchControls controls;
  controls.LayOut({1280, 720});
  engine::Input input;
  engine::Vec2 padAt{200, 550}, attack = controls.Area(Button::ATK).Center();
  input.PointerDown(1, padAt);
  controls.Refresh(input);
  // Ends the first finger's step, so the presses checked below can come only from the second
  // finger.
  input.EndStep();
  // Screen y grows downwards, so -40 is a push up and gives a positive vertical axis.
  input.PointerMove(1, padAt + engine::Vec2{40, -40});  // right and up on the screen
  input.PointerDown(2, attack);
  controls.Refresh(input);
  EXPECT_GT(controls.GetAxis("Horizontal"), 0.3f);
  EXPECT_GT(controls.GetAxis("Vertical"), 0.3f);  // up in the world
  EXPECT_TRUE(controls.GetButtonDown(Button::ATK));
  EXPECT_TRUE(controls.GetButtonDown(Button::SCREEN_TAB));
  input.EndStep();
  // A finger belongs to the control it first touched, so sliding neither releases the attack nor
  // disturbs the pad's finger.
  input.PointerMove(2, padAt);  // the attack finger slides onto the pad and stays the attack's
  controls.Refresh(input);
  EXPECT_FALSE(controls.GetButtonDown(Button::ATK));
  EXPECT_TRUE(controls.GetButton(Button::ATK));
  EXPECT_GT(controls.GetAxis("Horizontal"), 0.3f);
  input.PointerUp(1, padAt);
  input.PointerUp(2, padAt);
  input.EndStep();
  controls.Refresh(input);
  EXPECT_EQ(controls.GetAxis("Horizontal"), 0.f);
  EXPECT_FALSE(controls.GetButton(Button::ATK));
}

TEST(TouchControlsTest, KeysStandInForThePadAndButtons) {
  TouchControls controls;
  engine::Input input;
  input.KeyDown(engine::Key::A);
  input.KeyDown(engine::Key::Up);
  input.KeyDown(engine::Key::Shift);
  controls.Refresh(input);
  // Two keys make a diagonal, and the limit of 0.7 leaves room for a unit vector's 0.7071 on each
  // axis.
  EXPECT_LT(controls.GetAxis("Horizontal"), -0.7f);
  EXPECT_GT(controls.GetAxis("Vertical"), 0.7f);
  EXPECT_TRUE(controls.GetButton(Button::CHARGE));
  // Pressed while the other keys are still down, and it must register as new all the same.
  input.KeyDown(engine::Key::J);
  controls.Refresh(input);
  EXPECT_TRUE(controls.GetButtonDown(Button::ATK));
  EXPECT_TRUE(controls.GetButtonDown(Button::SCREEN_TAB));  // attack also pushes a clash
}

}  // namespace
}  // namespace skyrend
