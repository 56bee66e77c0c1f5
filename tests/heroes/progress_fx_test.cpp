#include "heroes/common/progress_fx.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "ui/menus.h"

namespace skyrend::testing {
namespace {

/// The light of the hero screens, built from the shipped layout on a canvas of its own.
struct ProgressLight : Menus {
  engine::Node& Host(engine::Node& root, const char* name) {
    engine::Node& node = root.CreateChild(name);
    node.Add<engine::RectTransform>().Pin({0.5f, 0.5f}, {420, 420});
    return node;
  }
  engine::Node& root = engine::Canvas::CreateRoot(*engine.activeScene(), "light");
  engine::Node &back = Host(root, "back"), &front = Host(root, "front");
  int changed = 0, ended = 0;
};

// The screens lift their input blockers when "end" has played out, so both moments must come, in order, once.
TEST_F(ProgressLight, ChangesTheFigureAtItsEventAndEndsAfterTheFade) {
  ProgressFx light;
  light.Build(back, front);
  ASSERT_TRUE(light.built());
  ASSERT_EQ(front.children().size(), 1u);  // the front layer moved over the figure
  for (const char* clip : {"update", "uprank"}) {
    changed = ended = 0;
    light.Play(
        clip, [this] { ++changed; }, [this] { ++ended; });
    Seconds(0.1);
    EXPECT_EQ(changed, 0) << clip;
    Seconds(0.5);
    EXPECT_EQ(changed, 1) << clip;
    Seconds(1.5);
    EXPECT_EQ(ended, 1) << clip;
    EXPECT_EQ(changed, 1) << clip;
    EXPECT_FALSE(front.children()[0]->activeSelf()) << clip;
  }
}

TEST_F(ProgressLight, WithoutItsLayoutBothMomentsComeAtOnce) {
  ProgressFx light;  // never built
  light.Play(
      "uprank", [this] { ++changed; }, [this] { ++ended; });
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace skyrend::testing
