/*
 * Checks small scene pieces one at a time: the on-demand singleton, screen shape tests, decor
 * components and the objects that survive a scene change. The engine tests build their own engine,
 * register a scene, load it and step once before they touch the active scene. After that,
 * components are driven only by switching nodes on and off and by stepping.
 */
#include <gtest/gtest.h>

#include "core/platform/this_platform.h"
#include "core/util/singleton.h"

namespace skyrend {
namespace {

class DataManager final : public SingletonMono<DataManager> {};

TEST(SingletonMono, FindsOrCreatesOneInstanceAndAFreshOneAfterItsSceneIsGone) {
  engine::Engine engine{engine::Platform{}};
  engine.RegisterScene(0, "A", [](engine::Scene&) {});
  engine.LoadScene(0);
  engine.Step();
  DataManager& first = DataManager::I();
  EXPECT_EQ(&DataManager::I(), &first);
  EXPECT_NE(engine.activeScene()->FindRoot("[@DataManager]"), nullptr);
  // Still one root after two calls to I(), so the second call found the first instance and did not
  // create another.
  EXPECT_EQ(engine.activeScene()->roots().size(), 1u);
  // Reloading the same scene destroys the instance with its node. Exists() must then say so
  // without creating one, and the next I() makes a single new root.
  engine.LoadScene(0);
  engine.Step();
  EXPECT_FALSE(DataManager::Exists());
  DataManager::I();
  EXPECT_EQ(engine.activeScene()->roots().size(), 1u);
}

TEST(SingletonMono, ReturnsTheInstancePlacedInTheScene) {
  engine::Engine engine{engine::Platform{}};
  engine.RegisterScene(0, "A", [](engine::Scene& s) { s.CreateRoot("placed").Add<DataManager>(); });
  engine.LoadScene(0);
  engine.Step();
  EXPECT_EQ(&DataManager::I().node(), engine.activeScene()->FindRoot("placed"));
}

// The rows sit close to the limits. 2400x1080 is 2.22 to 1 and counts as wide, while 2160x1080 at
// exactly 2 does not. 2048x1536 is 1.33 to 1 and counts as a tablet, while 2388x1668 at 1.43 does
// not.
TEST(ThisPlatform, ScreenShapes) {
  const struct {
    float w, h;
    bool wide, tablet;
  } cases[] = {
      {2400, 1080, true, false}, {2160, 1080, false, false}, {1920, 1080, false, false},
      {2048, 1536, false, true}, {2224, 1668, false, true},  {2388, 1668, false, false},
  };
  for (auto c : cases) {
    EXPECT_EQ(ThisPlatform::IsIphoneX({c.w, c.h}), c.wide) << c.w << "x" << c.h;
    EXPECT_EQ(ThisPlatform::IsTablet({c.w, c.h}), c.tablet) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace skyrend

#include "core/decor/on_enable_event.h"
#include "core/decor/rotate.h"

namespace skyrend {
namespace {

TEST(Decor, OnEnableEventCallsEachTimeAndRotateStopsWithTime) {
  engine::Engine engine{engine::Platform{}};
  engine.RegisterScene(0, "A", [](engine::Scene&) {});
  engine.LoadScene(0);
  engine.Step();
  auto& node = engine.activeScene()->CreateRoot("n");
  int calls = 0;
  // Switched off first, so that the handlers are in place before the first enable. Two activations
  // at 1 + 10 each give 22; switching off adds nothing.
  node.SetActive(false);
  node.Add<OnEnableEvent>()._event = {[&] { ++calls; }, [&] { calls += 10; }};
  node.SetActive(true);
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_EQ(calls, 22);

  auto& spinner = node.Add<Rotate>();
  // Ten steps at time scale 0 must leave the angle untouched. The 60 steps at scale 1 then account
  // for the full 100, about 1.67 a step.
  engine.time().timeScale = 0;
  for (int i = 0; i < 10; ++i) engine.Step();
  EXPECT_EQ(spinner.angle.y, 0);
  engine.time().timeScale = 1;
  for (int i = 0; i < 60; ++i) engine.Step();
  EXPECT_NEAR(spinner.angle.y, 100, 0.01);
}

}  // namespace
}  // namespace skyrend

#include "core/decor/scrolling.h"

namespace skyrend {
namespace {

TEST(Decor, ParallaxScrollsSidewaysAndKeepsItsHeight) {
  engine::Engine engine{engine::Platform{}};
  engine.RegisterScene(0, "A", [](engine::Scene&) {});
  engine.LoadScene(0);
  engine.Step();
  auto& node = engine.activeScene()->CreateRoot("sky");
  // The component is set up while inactive, so it is first enabled with its speed and height
  // already chosen.
  node.SetActive(false);
  auto& sprite = node.Add<engine::SpriteRenderer>();
  auto& parallax = node.Add<Parallax>();
  parallax.offset.y = 0.25f;
  parallax.speed = 0.5f;
  node.SetActive(true);
  for (int i = 0; i < 120; ++i) engine.Step();
  EXPECT_NEAR(sprite.textureOffset.x, 0.5f * static_cast<float>(engine.time().time), 1e-4);
  // The comparison with the clock would also hold if both stood at zero; this proves that time
  // passed and the texture moved.
  EXPECT_GT(sprite.textureOffset.x, 0.9f);
  EXPECT_EQ(sprite.textureOffset.y, 0.25f);
}

}  // namespace
}  // namespace skyrend

#include "core/scenes/global_data.h"

namespace skyrend {
namespace {

TEST(GlobalData, ANewSceneCopyReplacesTheOldOneButTheFirstEventSystemStays) {
  engine::Engine engine{engine::Platform{}};
  // Both scenes use this builder, so loading B brings a second copy of each name and forces the
  // choice between old and new.
  auto build = [](engine::Scene& s) {
    s.CreateRoot("Managers").Add<GlobalData>();
    s.CreateRoot("!EventSystem").Add<GlobalData>();
  };
  engine.RegisterScene(0, "A", build);
  engine.RegisterScene(1, "B", build);
  engine.LoadScene(0);
  engine.Step();
  // A Ref tests false once its node is destroyed, which shows whether the old object or its
  // replacement survived.
  engine::Ref<engine::Node> managers = engine.persistentScene().FindRoot("Managers");
  engine::Ref<engine::Node> events = engine.persistentScene().FindRoot("!EventSystem");
  engine.LoadScene(1);
  engine.Step();
  engine.Step();
  EXPECT_FALSE(managers);
  EXPECT_TRUE(events);
  int named = 0;
  for (auto& root : engine.persistentScene().roots())
    named += root->name() == "Managers" || root->name() == "!EventSystem";
  // One of each name: a higher count would mean that a duplicate stayed behind.
  EXPECT_EQ(named, 2);
  // The cache is static and outlives this engine, so it is emptied to keep its entries from later
  // tests in the process.
  GlobalData::cache().clear();
}

}  // namespace
}  // namespace skyrend
