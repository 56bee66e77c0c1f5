/*
 * Tests easing curves and the tweens built on them: values over time, delays, loops, completion,
 * killing, and what happens when an owner is destroyed. Tests of pure timing call Tweens::Step by
 * hand with round steps, whereas those that involve pausing, routines or destroyed nodes run whole
 * engine steps, 60 to a second. Each tween is tied to an owner or a node, and its setter writes to
 * a variable that the test then reads.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

TEST(Ease, CurvesStartAtZeroEndAtOneAndPassThroughKnownPoints) {
  // Relies on InOutBounce being the last curve in the enum; one added after it would not be
  // covered unless this bound moves.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5) << i;
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5) << i;
  }
  // Values between the ends may leave the range 0 to 1: the Back and Elastic curves overshoot, so
  // users of a curve must not assume otherwise.
  const struct {
    const char* name;
    float t, value;
  } cases[] = {
      {"Linear", 0.3f, 0.3f},        {"OutQuad", 0.5f, 0.75f},       {"InOutQuad", 0.25f, 0.125f},
      {"InCubic", 0.5f, 0.125f},     {"InOutCubic", 0.75f, 0.9375f}, {"OutQuart", 0.5f, 0.9375f},
      {"InQuint", 0.5f, 0.03125f},   {"InOutSine", 0.5f, 0.5f},      {"InSine", 1 / 3.f, 0.1339746f},
      {"OutExpo", 0.5f, 0.96875f},   {"InCirc", 0.6f, 0.2f},         {"OutBack", 0.5f, 1.0876975f},
      {"InBack", 0.5f, -0.0876975f}, {"OutBounce", 0.5f, 0.765625f}, {"InOutBounce", 0.5f, 0.5f},
      {"OutElastic", 0.1f, 1.25f},   {"InOutElastic", 0.5f, 0.5f},   {"InOutExpo", 0.25f, 0.015625f},
  };
  for (auto& c : cases) {
    auto ease = EaseByName(c.name);
    ASSERT_TRUE(ease) << c.name;
    EXPECT_NEAR(Evaluate(*ease, c.t), c.value, 1e-4) << c.name;
  }
  EXPECT_FALSE(EaseByName("Sideways"));
  EXPECT_EQ(EaseByName("InOutBounce"), Ease::InOutBounce);
}

struct Holder : Component {
  float value = 0;
  int sets = 0;
};

// The engine is declared before tweens because Tweens::In needs it already built.
struct TweenFixture : ::testing::Test {
  Engine engine{Platform{}};
  Tweens& tweens = Tweens::In(engine);
  // Creates the scene on first use, so tests that need none pay nothing. The Step between loading
  // and returning matters, as activeScene is dereferenced without a check.
  Scene& scene() {
    if (!engine.activeScene()) {
      engine.RegisterScene(0, "Test", [](Scene&) {});
      engine.LoadScene(0);
      engine.Step();
    }
    return *engine.activeScene();
  }
  Holder& MakeHolder() { return scene().CreateRoot("holder").Add<Holder>(); }
};

TEST_F(TweenFixture, DelayEaseAndLoopsShapeTheValueOverTime) {
  auto& h = MakeHolder();
  // -1 lies outside the range 0 to 10, so it shows that a setter has not run yet.
  float plain = -1, yoyo = -1, restart = -1;
  tweens.To(h, 0.f, 10.f, 1, [&](float v) { plain = v; }).SetDelay(0.5f).SetEase(Ease::InQuad);
  tweens.To(h, 0.f, 10.f, 1, [&](float v) { yoyo = v; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  tweens.To(h, 0.f, 10.f, 1, [&](float v) { restart = v; }).SetEase(Ease::Linear).SetLoops(3);
  // The totals are 0.25, 0.75, 1.25, 1.75, 2.25 and 3.25 s. At 1.25 the yoyo is a quarter of the
  // way back, giving 7.5, while the restarting tween is a quarter into a fresh pass, giving 2.5.
  const struct {
    float delta;
    float plain, yoyo, restart;
  } steps[] = {
      {0.25f, -1, 2.5f, 2.5f},     // the plain one waits out its delay
      {0.5f, 0.625f, 7.5f, 7.5f},  // 0.25 s into its first pass: InQuad gives 1/16
      {0.5f, 5.625f, 7.5f, 2.5f},
      {0.5f, 10, 2.5f, 7.5f},  // past its end: the plain one holds its end value
      {0.5f, 10, 0, 2.5f},     // the yoyo ends back at its start
      {1, 10, 0, 10},
  };
  for (auto& s : steps) {
    tweens.Step(s.delta, s.delta);
    EXPECT_NEAR(plain, s.plain, 1e-4);
    EXPECT_NEAR(yoyo, s.yoyo, 1e-4);
    EXPECT_NEAR(restart, s.restart, 1e-4);
  }
  EXPECT_EQ(tweens.Running(), 0u);
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTheGameIsPaused) {
  auto& h = MakeHolder();
  float scaled = 0, unscaled = 0;
  tweens.To(h, 0.f, 1.f, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  tweens.To(h, 0.f, 1.f, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled();
  engine.time().timeScale = 0;
  for (int i = 0; i < 30; ++i) engine.Step();
  EXPECT_EQ(scaled, 0);
  EXPECT_NEAR(unscaled, 0.5f, 1e-3);
}

TEST_F(TweenFixture, ACompletionThatDestroysItsOwnerEndsTheOwnersOtherTweens) {
  auto& h = MakeHolder();
  int completions = 0, laterSets = 0;
  bool ownerGone = false;
  Holder* holder = &h;
  tweens.To(h, 0.f, 1.f, 0.1f, [holder](float v) { holder->value = v; }).OnComplete([&, holder] {
    ++completions;
    holder->node().Destroy();
  });
  // This one outlives the first: it must never touch the holder once it is deleted.
  tweens.To(h, 0.f, 1.f, 5, [&, holder](float v) {
    if (ownerGone) ++laterSets;
    holder->sets++;
    (void)v;
  });
  Ref<Holder> ref = &h;
  for (int i = 0; i < 60; ++i) {
    engine.Step();
    // Noted after each step, so the long tween's setter counts a late call only if it runs in a
    // step after the holder was deleted.
    ownerGone = !ref;
  }
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(laterSets, 0);
  // Only 1 s has passed of the second tween's 5, so it was ended with its owner and did not run
  // out.
  EXPECT_EQ(tweens.Running(), 0u);
}

struct Awaiter : Component {
  std::vector<std::string> log;
  Tween tween;
  // Resumes when the tween is over for whatever reason; IsCompleted then tells a finished tween
  // from one cut short.
  Routine WaitFor() {
    // The copy belongs to the running routine, so giving the member another tween does not change
    // what this wait checks.
    auto t = tween;
    co_await t;
    log.push_back(t.IsCompleted() ? "completed" : "ended");
  }
};

TEST_F(TweenFixture, ARoutineWaitsUntilTheTweenCompletesOrDies) {
  auto& waiter = scene().CreateRoot("waiter").Add<Awaiter>();
  auto& victim = MakeHolder();
  float value = 0;
  waiter.tween = tweens.To(waiter, 0.f, 1.f, 0.5f, [&](float v) { value = v; });
  waiter.StartRoutine(waiter.WaitFor());
  // Half a second is 30 steps. After 29 the wait must still hold, and the 30th both completes the
  // tween and resumes the routine.
  for (int i = 0; i < 29; ++i) engine.Step();
  EXPECT_TRUE(waiter.log.empty());
  engine.Step();
  EXPECT_EQ(waiter.log, std::vector<std::string>{"completed"});
  EXPECT_EQ(value, 1);

  // The owner dies mid-tween: the tween ends without its completion and the wait is over.
  bool completed = false;
  waiter.tween =
      tweens.To(victim, 0.f, 1.f, 1, [&victim](float v) { victim.value = v; }).OnComplete([&] { completed = true; });
  waiter.StartRoutine(waiter.WaitFor());
  // Ten steps are a sixth of the 1 s tween, so the owner dies well before the end.
  for (int i = 0; i < 10; ++i) engine.Step();
  victim.node().Destroy();
  for (int i = 0; i < 3; ++i) engine.Step();
  EXPECT_EQ(waiter.log, (std::vector<std::string>{"completed", "ended"}));
  EXPECT_FALSE(completed);
}

TEST_F(TweenFixture, KillStopsWhereItIsOrJumpsToTheEnd) {
  auto& h = MakeHolder();
  float a = 0, b = 0;
  int done = 0;
  auto first = tweens.To(h, 0.f, 1.f, 1, [&](float v) { a = v; }).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  auto second = tweens.To(h, 0.f, 1.f, 1, [&](float v) { b = v; }).SetLoops(-1).OnComplete([&] { done += 10; });
  tweens.Step(0.25f, 0.25f);
  first.Kill();
  // This tween loops forever and would not complete by itself. Kill(true) sets the end value and
  // runs the completion.
  second.Kill(true);
  second.Kill(true);  // once only
  tweens.Step(0.25f, 0.25f);
  EXPECT_EQ(a, 0.25f);
  EXPECT_EQ(b, 1);
  // One number checks both tweens: 11 would mean the plain Kill had also run its completion, and
  // 20 that the second Kill(true) had run it again.
  EXPECT_EQ(done, 10);
  EXPECT_FALSE(first.IsActive());
}

TEST_F(TweenFixture, ACounterReportsEachNewNumberOnceAndEndsOnTheTarget) {
  auto& h = MakeHolder();
  std::vector<int> shown;
  tweens.Count(h, 10, 14, 1, [&](int v) { shown.push_back(v); }).SetEase(Ease::Linear);
  // Each step adds 0.4 to the count, so some steps come to a number already shown and must stay
  // silent. The last ten steps run after the end and report nothing more.
  for (int i = 0; i < 20; ++i) tweens.Step(0.1f, 0.1f);
  EXPECT_EQ(shown, (std::vector<int>{10, 11, 12, 13, 14}));
}

TEST_F(TweenFixture, NodeTweensStartFromWhereTheNodeIsWhenTheyStart) {
  Node& parent = scene().CreateRoot("parent");
  parent.position = {100, 0};
  Node& child = parent.CreateChild("child");
  tweens.Move(child, {150, 20}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  tweens.Step(0.25f, 0.25f);
  child.position = {10, 0};  // moved before the delay ran out: the move starts from here
  tweens.Step(0.25f, 0.25f);
  tweens.Step(0.5f, 0.5f);
  // The target is in world space. The child starts at 100 + 10 = 110, and half way to 150 is 130.
  // At the end its local x is 150 - 100 = 50.
  EXPECT_NEAR(child.WorldPosition().x, 130, 1e-3);
  EXPECT_NEAR(child.position.y, 10, 1e-3);
  tweens.Step(1, 1);
  EXPECT_NEAR(child.position.x, 50, 1e-3);

  Node& punched = scene().CreateRoot("punched");
  Node& shaken = scene().CreateRoot("shaken");
  punched.position = shaken.position = {5, 5};
  tweens.Punch(punched, {0, 10}, 1, 4);
  tweens.Shake(shaken, 3, 1, 20);
  float punchedFurthest = 0, shakenFurthest = 0;
  // Both effects swing to and fro, so the furthest point is tracked instead of the last. Nine
  // steps stop at 0.9 s, just short of the end.
  for (int i = 0; i < 9; ++i) {
    tweens.Step(0.1f, 0.1f);
    punchedFurthest = std::max(punchedFurthest, punched.position.y - 5);
    shakenFurthest = std::max(shakenFurthest, (shaken.position - Vec2{5, 5}).Length());
  }
  EXPECT_GT(punchedFurthest, 5);
  EXPECT_GT(shakenFurthest, 1);
  // Passes the 1 s mark, where both nodes must be back exactly where they began, with no drift.
  tweens.Step(0.2f, 0.2f);
  EXPECT_EQ(punched.position, (Vec2{5, 5}));
  EXPECT_EQ(shaken.position, (Vec2{5, 5}));
}

TEST_F(TweenFixture, FadeChangesOnlyTheAlphaFromItsPresentValue) {
  auto& h = MakeHolder();
  Color colour = Color::Hex(0x336699, 0.8f);
  tweens
      .Fade(
          h, [&] { return colour; }, [&](Color c) { colour = c; }, 0, 1)
      .SetEase(Ease::Linear);
  tweens.Step(0.5f, 0.5f);
  // Half way from 0.8 to 0.
  EXPECT_NEAR(colour.a, 0.4f, 1e-5);
  // Setting both alphas to 1 leaves only red, green and blue to compare.
  EXPECT_EQ(colour.WithAlpha(1), Color::Hex(0x336699));
}

}  // namespace
}  // namespace engine
