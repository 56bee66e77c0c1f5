#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/world/camera.h"
#include "engine/world/world_renderer.h"
#include "test_rig.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A folder of compiled assets holding the test rig and its atlas: a 64x64 page whose header is all the null
// renderer reads.
struct Assets {
  fs::path root = fs::temp_directory_path() / ("skyrend_rig_test_" + std::to_string(getpid()));
  Assets() {
    fs::create_directories(root / "atlases");
    fs::create_directories(root / "rigs");
    std::ofstream(root / "rigs/test.json") << kTestRig;
    std::ofstream(root / "atlases/test.json") << R"({"pages": ["test.png"], "sprites": {
      "arm": {"page": 0, "x": 0, "y": 0, "w": 32, "h": 16, "size": [20, 10], "pivot": [0, 0.5]},
      "fist": {"page": 0, "x": 32, "y": 0, "w": 16, "h": 16, "size": [8, 8]},
      "open": {"page": 0, "x": 48, "y": 0, "w": 16, "h": 16, "size": [8, 8]}}})";
    const unsigned char png[24] = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13,
                                   'I',  'H', 'D', 'R', 0,  0,  0,  64, 0, 0, 0, 64};
    std::ofstream(root / "atlases/test.png", std::ios::binary).write(reinterpret_cast<const char*>(png), 24);
  }
  ~Assets() { fs::remove_all(root); }
};

// The figure is drawn by the world renderer through a camera that maps one world unit to one canvas unit, with the
// world's origin at the canvas's lower left; the rig's units are world units.
struct FigureFixture : ::testing::Test {
  Assets assets;
  Engine engine{Platform{.assetRoot = assets.root.string()}};
  DrawList list;
  SkeletonAnimation& figure = MakeFigure();

  SkeletonAnimation& MakeFigure() {
    engine.AddSystem<WorldRenderer>().SetCanvasSize({1280, 720});
    engine.RegisterScene(0, "Test", [](Scene&) {});
    engine.LoadScene(0);
    engine.Step();
    Node& eye = engine.activeScene()->CreateRoot("camera");
    eye.position = {640, 360};
    eye.Add<Camera>().orthographicSize = 360;
    Node& node = engine.activeScene()->CreateRoot("figure");
    node.position = {100, 50};
    auto& added = node.Add<SkeletonAnimation>();
    added.pixelsPerUnit = 1;
    return added;
  }
  void Draw() { engine.Draw(list); }
  Vec2 Corner(size_t quad, size_t corner) const {
    const Vertex& v = list.vertices()[quad * 4 + corner];
    return {v.x, v.y};
  }
  /// How strongly a quad shows: its coverage, or for light (which has none) its brightest colour.
  uint32_t Strength(size_t quad) const {
    uint32_t rgba = list.vertices()[quad * 4].rgba;
    if (rgba >> 24) return rgba >> 24;
    return std::max({rgba & 0xff, rgba >> 8 & 0xff, rgba >> 16 & 0xff});
  }
  bool IsLight(size_t quad) const { return (list.vertices()[quad * 4].rgba >> 24) == 0; }
};

TEST_F(FigureFixture, EachSlotIsDrawnOnItsBoneBackToFront) {
  ASSERT_TRUE(figure.SetRig("test"));
  Draw();
  ASSERT_EQ(list.vertices().size(), 8u);
  // The arm hangs from its pivot at the left middle, at the bone 10 above the node.
  EXPECT_EQ(Corner(0, 0), (Vec2{100, 720 - 65}));
  EXPECT_EQ(Corner(0, 2), (Vec2{120, 720 - 55}));
  // The fist is centred 2 along the hand, which is 20 along the arm.
  EXPECT_EQ(Corner(1, 0), (Vec2{118, 720 - 64}));
  EXPECT_EQ(Strength(1), 128u);
  EXPECT_TRUE(IsLight(1));
  EXPECT_FALSE(IsLight(0));
  ASSERT_EQ(list.batches().size(), 1u);  // the glowing fist shares the arm's picture, and so its batch

  // Turning the arm carries the hand; the wave puts the hand behind the arm.
  figure.SetAnimation(0, "wave", true);
  figure.Refresh();
  Draw();
  const float c = std::cos(-30 * 3.14159265f / 180), s = std::sin(-30 * 3.14159265f / 180);
  // The fist's top left, now drawn first: 18 along the arm and 4 across it.
  EXPECT_NEAR(Corner(0, 0).x, 100 + 18 * c - 4 * s, 1e-3);
  EXPECT_NEAR(Corner(0, 0).y, 720 - (60 + 18 * s + 4 * c), 1e-3);

  // Two rig units to a world unit: the figure shrinks about its node.
  figure.pixelsPerUnit = 2;
  figure.Refresh();
  Draw();
  EXPECT_NEAR(Corner(1, 0).x, 100 + (-5 * s) / 2, 1e-3);  // the arm's top left
  EXPECT_NEAR(Corner(1, 0).y, 720 - (50 + (10 + 5 * c) / 2), 1e-3);

  figure.color = Color{1, 1, 1, 0};
  Draw();
  EXPECT_TRUE(list.vertices().empty());
  EXPECT_FALSE(figure.SetRig("nowhere"));
  EXPECT_FALSE(figure.HasRig());
  Draw();
}

TEST_F(FigureFixture, AFigureWhosePicturesAreMissingDrawsNothing) {
  fs::remove(assets.root / "atlases/test.json");
  ASSERT_TRUE(figure.SetRig("test"));
  Draw();
  EXPECT_TRUE(list.vertices().empty());
}  // and the engine closes cleanly, the missing atlas noted

TEST_F(FigureFixture, TheFigurePlaysOnGameTimeUnlessToldOtherwise) {
  ASSERT_TRUE(figure.SetRig("test"));
  int hits = 0;
  auto c = figure.state().OnEvent.Connect([&](TrackEntry&, const SkeletonEvent& e) { hits += e.name == "hit"; });
  figure.SetAnimation(0, "swing", true);
  for (int i = 0; i < 60; ++i) engine.Step();
  EXPECT_EQ(hits, 1);
  EXPECT_NEAR(figure.skeleton().bones()[1].rotation, 0, 1e-3);  // a whole loop: back to the start
  engine.time().timeScale = 0;
  for (int i = 0; i < 60; ++i) engine.Step();
  EXPECT_EQ(hits, 1);
  figure.unscaledTime = true;
  for (int i = 0; i < 60; ++i) engine.Step();
  EXPECT_EQ(hits, 2);
}

TEST_F(FigureFixture, AnAfterImageLeavesFadingCopiesWhereTheFigureWas) {
  ASSERT_TRUE(figure.SetRig("test"));
  figure.SetAfterImage(true, {.interval = 0.1f, .lifetime = 0.25f, .tint = Color{0, 0.5f, 1, 1}});
  for (int i = 0; i < 30; ++i) {
    figure.node().position.x += 2;
    engine.Step();
  }
  Draw();
  // Two or three copies of two quads behind the figure itself.
  size_t quads = list.vertices().size() / 4;
  ASSERT_GE(quads, 6u);
  ASSERT_LE(quads, 8u);
  size_t ghosts = quads - 2;
  for (size_t arm = 2; arm <= ghosts; arm += 2) {  // each copy's arm, the oldest first, then the figure's own
    EXPECT_LT(Corner(arm - 2, 0).x, Corner(arm, 0).x);
    if (arm < ghosts) {
      EXPECT_LT(Strength(arm - 2), Strength(arm));
    }
  }
  EXPECT_TRUE(IsLight(0));
  EXPECT_EQ(list.vertices()[0].rgba & 0xff, 0u);  // tinted: no red left

  figure.SetAfterImage(false);
  for (int i = 0; i < 16; ++i) engine.Step();
  Draw();
  EXPECT_EQ(list.vertices().size(), 8u);
}

}  // namespace
}  // namespace engine
