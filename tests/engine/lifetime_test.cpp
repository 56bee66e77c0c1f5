#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/keep_on_scene_load.h"

namespace engine {
namespace {

struct Ticker : Component {
  int ticks = 0;
  Routine Count() {
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }
  void Start() override { StartRoutine(Count()); }
};

struct Fixture : ::testing::Test {
  Engine engine{Platform{}};
  Scene& scene() {
    if (!engine.activeScene()) {
      engine.RegisterScene(0, "Test", [](Scene&) {});
      engine.LoadScene(0);
      engine.Step();
    }
    return *engine.activeScene();
  }
};

// Keeping a node across scene changes, or moving it under another live parent, is not a deactivation: what its
// components started goes on.
TEST_F(Fixture, MovingALiveNodeKeepsItsRoutines) {
  Node& kept = scene().CreateRoot("kept");
  auto& ticker = kept.Add<Ticker>();
  kept.Add<KeepOnSceneLoad>();  // its Start runs after the ticker's, in the same step
  Node& other = scene().CreateRoot("other");
  auto& moved = other.CreateChild("moved").Add<Ticker>();
  Node& parent = scene().CreateRoot("parent");
  engine.Step();
  moved.node().SetParent(parent);
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_EQ(ticker.ticks, 6);  // one tick in the first step, then one a step
  EXPECT_EQ(moved.ticks, 6);
}

// A routine's locals are destroyed while its owner is still there.
struct Probe {
  Ref<Component> owner;
  bool* ownerAlive;
  ~Probe() { *ownerAlive = owner.get() != nullptr; }
};
struct Holder : Component {
  bool ownerAliveAtEnd = false;
  bool* result = nullptr;
  Routine Hold() {
    Probe probe{this, result};
    co_await Seconds(100);
  }
};

TEST_F(Fixture, ARoutinesLocalsDieBeforeItsDestroyedOwner) {
  bool ownerAlive = false;
  auto& h = scene().CreateRoot("h").Add<Holder>();
  h.result = &ownerAlive;
  h.StartRoutine(h.Hold());
  h.node().Destroy();
  engine.Step();  // the owner is deleted at this step's end
  engine.Step();
  EXPECT_TRUE(ownerAlive);
}

// A routine dies when its owner's node is deactivated, whether or not the owner itself is enabled.
TEST_F(Fixture, DeactivatingTheNodeStopsTheRoutinesOfADisabledComponent) {
  Node& node = scene().CreateRoot("n");
  auto& ticker = node.Add<Ticker>();
  engine.Step();
  ticker.SetEnabled(false);
  node.SetActive(false);
  const int before = ticker.ticks;
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_EQ(ticker.ticks, before);
}

// A wait started from an Update lasts as long as one started between steps.
struct StartsInUpdate : Component {
  int steps = 0;
  bool done = false;
  Routine Wait() {
    co_await Seconds(1);
    done = true;
  }
  void Update() override {
    if (steps++ == 0) StartRoutine(Wait());
  }
};

TEST_F(Fixture, ASecondStartedFromAnUpdateIsSixtySteps) {
  auto& c = scene().CreateRoot("c").Add<StartsInUpdate>();
  engine.Step();  // started here
  for (int i = 0; i < 59; ++i) engine.Step();
  EXPECT_FALSE(c.done) << "resumed a step early";
  engine.Step();
  EXPECT_TRUE(c.done);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct Listens : Component {
  int* disables = nullptr;
  void OnDisable() override { ++*disables; }
};
struct SwitchesChildOff : Component {
  Node* child = nullptr;
  void OnDisable() override { child->SetActive(false); }
};

// A parent's component that switches a child off while the parent goes dark still lets the child's components hear it.
TEST_F(Fixture, AChildSwitchedOffDuringItsParentsDisableStillHearsIt) {
  int disables = 0;
  Node& parent = scene().CreateRoot("parent");
  Node& child = parent.CreateChild("child");
  child.Add<Listens>().disables = &disables;
  parent.Add<SwitchesChildOff>().child = &child;
  engine.Step();
  parent.SetActive(false);
  EXPECT_EQ(disables, 1);
}

}  // namespace
}  // namespace engine
