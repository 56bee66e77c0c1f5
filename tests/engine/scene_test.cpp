/*
 * Pins down the order in which the engine runs component hooks, routines, delayed calls,
 * destruction and scene changes, and how signals and input behave at their edges. Small components
 * write what happens to them into logs or counters, and the tests step the engine and compare. One
 * step is a sixtieth of a second, and destroyed nodes go at the end of a step.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

struct Recorder : Component {
  // Points outside the component because "destroy" is logged as the component goes, and the test
  // reads the log after that.
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void Awake() override { log->push_back("awake"); }
  void OnEnable() override { log->push_back("enable"); }
  void Start() override { log->push_back("start"); }
  void Update() override { log->push_back("update"); }
  void OnDisable() override { log->push_back("disable"); }
  void OnDestroy() override { log->push_back("destroy"); }
};

struct SceneFixture : ::testing::Test {
  Engine engine{Platform{}};
  // Loads an empty scene on first use. The step lets the load take effect before activeScene() is
  // dereferenced, so it has passed before a test adds its first node.
  Scene& scene() {
    if (!engine.activeScene()) {
      engine.RegisterScene(0, "Test", [](Scene&) {});
      engine.LoadScene(0);
      engine.Step();
    }
    return *engine.activeScene();
  }
};

TEST_F(SceneFixture, HooksRunInOrderAndDestructionWaitsForTheEndOfTheStep) {
  std::vector<std::string> log;
  Node& node = scene().CreateRoot("a");
  node.Add<Recorder>(&log);
  engine.Step();
  node.SetActive(false);
  node.SetActive(true);
  Ref<Node> ref = &node;
  node.Destroy();
  EXPECT_TRUE(ref);  // still there until the step ends
  engine.Step();
  EXPECT_FALSE(ref);
  // Switching off and on again repeats neither "awake" nor "start". The second "update" comes
  // after Destroy was called, since the node lives through that step.
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "update", "disable", "enable", "update",
                                           "disable", "destroy"}));
}

// A component that destroys its own node, and its sibling, from inside its Update.
struct SelfDestroyer : Component {
  // Left null in the second node's component, which then destroys only its own node, already
  // marked by the first.
  Node* other = nullptr;
  int* updates = nullptr;  // outside the component, which is gone once the step ends
  void Update() override {
    ++*updates;
    node().Destroy();
    if (other) other->Destroy();
  }
};

TEST_F(SceneFixture, ANodeMayDestroyItselfAndOthersFromItsOwnCall) {
  Node& a = scene().CreateRoot("a");
  Node& b = scene().CreateRoot("b");
  int firstUpdates = 0, secondUpdates = 0;
  auto& first = a.Add<SelfDestroyer>();
  first.other = &b;
  first.updates = &firstUpdates;
  b.Add<SelfDestroyer>().updates = &secondUpdates;
  engine.Step();
  EXPECT_EQ(firstUpdates, 1);
  EXPECT_EQ(secondUpdates, 1);  // destroyed this step, it still ran: destruction waits for the step's end
  EXPECT_TRUE(scene().roots().empty());
}

struct Waiter : Component {
  std::vector<std::string> log;
  bool flag = false;
  // Runs up to its first wait inside StartRoutine, so "begin" is logged before any step.
  Routine Sequence() {
    log.push_back("begin");
    co_await Seconds(1);
    log.push_back("after 1 s");
    co_await Until([this] { return flag; });
    log.push_back("flag");
    // Awaiting another routine holds this one until that one ends; Inner's own waits count as part
    // of it.
    auto inner = Inner();
    co_await inner;
    log.push_back("end");
  }
  Routine Inner() {
    co_await NextFrame();
    log.push_back("inner");
  }
  Routine HideOwner() {
    co_await NextFrame();
    node().SetActive(false);  // stops this very routine
    log.push_back("still running until the next wait");
    co_await NextFrame();
    log.push_back("never");
  }
};

TEST_F(SceneFixture, RoutinesWaitForTimeConditionsAndEachOther) {
  auto& w = scene().CreateRoot("w").Add<Waiter>();
  w.StartRoutine(w.Sequence());
  EXPECT_EQ(w.log.size(), 1u);
  // One second is exactly 60 steps: after 59 nothing new may be logged, and the next step resumes
  // the routine.
  for (int i = 0; i < 59; ++i) engine.Step();
  EXPECT_EQ(w.log.size(), 1u);
  engine.Step();
  EXPECT_EQ(w.log.back(), "after 1 s");
  w.flag = true;
  engine.Step();
  EXPECT_EQ(w.log.back(), "flag");
  engine.Step();
  // The step that logged "flag" also started Inner, which stopped at its NextFrame. This step
  // resumes Inner, and the outer routine goes on in the same step, so "inner" and "end" arrive
  // together.
  EXPECT_EQ(w.log, (std::vector<std::string>{"begin", "after 1 s", "flag", "inner", "end"}));
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(SceneFixture, ARoutineThatHidesItsOwnerStopsAtItsNextWait) {
  auto& w = scene().CreateRoot("w").Add<Waiter>();
  w.StartRoutine(w.HideOwner());
  // The first step gets past the first wait and the next would log "never", so four leave room for
  // a routine that wrongly lives on.
  for (int i = 0; i < 4; ++i) engine.Step();
  EXPECT_EQ(w.log, (std::vector<std::string>{"still running until the next wait"}));
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(SceneFixture, ARoutineDiesWithItsDestroyedOwner) {
  auto& w = scene().CreateRoot("w").Add<Waiter>();
  w.StartRoutine(w.Sequence());
  w.node().Destroy();
  // `flag` is never set, so the routine could not end by itself; a count of 0 shows that it was
  // stopped with its owner.
  for (int i = 0; i < 120; ++i) engine.Step();
  EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(SceneFixture, DelayedCallsFireOnceAndCancelByName) {
  auto& w = scene().CreateRoot("w").Add<Waiter>();
  int fired = 0;
  w.Invoke("a", 0.5, [&] { ++fired; });
  // Adds 10 and not 1, so the total tells which call ran: 1 means that "a" fired once and "b" did
  // not.
  w.Invoke("b", 0.5, [&] { fired += 10; });
  w.CancelInvoke("b");
  // Twice the delay of 30 steps, so a call that wrongly repeated would show up as well.
  for (int i = 0; i < 60; ++i) engine.Step();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(w.IsInvoking("a"));
}

TEST_F(SceneFixture, SurvivorsKeepAcrossSceneChanges) {
  Node& keep = scene().CreateRoot("keep");
  scene().CreateRoot("drop");
  engine.DontDestroyOnLoad(keep);
  // A Ref turns false once its node is deleted, so survival can be tested without touching a node
  // that may be gone.
  Ref<Node> kept = &keep;
  engine.RegisterScene(1, "Next", [](Scene& s) { s.CreateRoot("fresh"); });
  auto load = engine.LoadSceneAsync(1);
  while (!load->isDone) engine.Step();
  EXPECT_TRUE(kept);
  EXPECT_EQ(engine.activeScene()->name(), "Next");
  EXPECT_NE(engine.activeScene()->FindRoot("fresh"), nullptr);
  EXPECT_EQ(engine.activeScene()->FindRoot("drop"), nullptr);
}

TEST(Signal, AListenerMayDisconnectItselfAndOthersWhileCalled) {
  Signal<int> signal;
  std::vector<int> heard;
  // Declared before the listeners because the first one captures both by reference, and `second`
  // is assigned only after that.
  Connection first, second;
  first = signal.Connect([&](int v) {
    heard.push_back(v);
    first.Disconnect();
    second.Disconnect();
  });
  second = signal.Connect([&](int v) { heard.push_back(100 + v); });
  signal.Emit(1);
  signal.Emit(2);
  // No 101 in the list: a listener disconnected during an Emit is skipped in that same Emit, even
  // though its turn had not come yet.
  EXPECT_EQ(heard, (std::vector<int>{1}));
  auto third = std::make_unique<Signal<>>();
  Connection late = third->Connect([] {});
  third.reset();
  late.Disconnect();  // the signal died first: harmless
}

TEST(Input, APressShorterThanAStepIsStillSeenAndTwoFingersAreApart) {
  Input input;
  input.PointerDown(1, {10, 10});
  input.PointerDown(2, {500, 300});
  input.PointerUp(1, {12, 10});
  ASSERT_EQ(input.pointers().size(), 2u);
  // Down and up came within one step, so both flags are set together; code that looked only at
  // `down` would miss the press.
  EXPECT_TRUE(input.FindPointer(1)->pressed && input.FindPointer(1)->released);
  EXPECT_TRUE(input.FindPointer(2)->down);
  input.EndStep();
  // EndStep drops the pointer that was released and clears `pressed` on the one still held, so a
  // press is seen for one step.
  ASSERT_EQ(input.pointers().size(), 1u);
  EXPECT_FALSE(input.FindPointer(2)->pressed);
  input.FocusLost();
  // Losing focus releases fingers still down, as if they had been lifted.
  EXPECT_TRUE(input.FindPointer(2)->released);
}

}  // namespace
}  // namespace engine
