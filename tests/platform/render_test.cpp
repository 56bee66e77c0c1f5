/*
 * Draws small scenes through the window's renderer, reads the pixels back and checks a few of
 * them, then checks the arithmetic that fits the design canvas to a screen. The fixture opens a
 * window for each test and holds the draw list that the tests fill with quads. DrawAndRead submits
 * that list and picks out one pixel. Tests with several cases clear the list before each one, so
 * that no quad carries over.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/canvas_fit.h"
#include "platform/sdl/sdl_window.h"

namespace engine {
namespace {

// A hidden window on the offscreen driver with the GL renderer: the same pixels as a real window.
class RenderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A failed assert in SetUp keeps the test body from running, so the tests use window.render()
    // without checking again.
    ASSERT_TRUE(window.Open({.width = 480, .height = 270, .hidden = true, .offscreen = true}, error)) << error;
  }

  // Draws the list with design units as pixels and answers the straight RGB at one pixel.
  std::array<int, 3> DrawAndRead(Vec2 at, Color clear = {0, 0, 0, 1}) {
    window.render().Submit(list, {}, clear);
    int w = 0, h = 0;
    auto pixels = window.render().ReadPixels(w, h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 270);
    // Four bytes a pixel, row after row: {200, 100} gives (100 * 480 + 200) * 4 = 192800. The
    // index is not checked, so the point must lie within 480x270.
    size_t i = (static_cast<size_t>(at.y) * static_cast<size_t>(w) + static_cast<size_t>(at.x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
  }

  void Quad(TextureId texture, Blend blend, Rect r, Color color) {
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    list.AddQuad(texture, blend, corners, {0, 0, 1, 1}, color);
  }

  SdlWindow window;
  DrawList list;
};

MATCHER_P(NearRgb, expected, "") {
  // Two levels either way are let through, since half of 255 may round to 127 or 128.
  for (int c = 0; c < 3; ++c)
    if (std::abs(arg[c] - expected[c]) > 2) return false;
  return true;
}

TEST_F(RenderTest, FillsBlendPremultipliedNormalAndAdditive) {
  const Rect whole{100, 50, 200, 100};
  // Normal blending keeps (1 - alpha) of what lies below: half red over blue leaves about 128 red
  // and 127 blue. Additive light dims nothing, so half green on red keeps red at 255 and adds 128
  // green. An `under` of all zeros draws nothing visible.
  const struct {
    const char* what;
    Color clear, under, over;
    Blend blend;
    std::array<int, 3> seen;
  } cases[] = {
      {"opaque white", {0, 0, 0, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}, Blend::Normal, {255, 255, 255}},
      {"half red over blue", {0, 0, 1, 1}, {0, 0, 0, 0}, {1, 0, 0, 0.5f}, Blend::Normal, {128, 0, 127}},
      {"green light on red", {0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, Blend::Additive, {255, 255, 0}},
      {"half green light on red", {0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 0.5f}, Blend::Additive, {255, 128, 0}},
  };
  for (const auto& c : cases) {
    list.Clear();
    Quad(0, Blend::Normal, whole, c.under);
    Quad(0, c.blend, whole, c.over);
    EXPECT_THAT(DrawAndRead(whole.Center(), c.clear), NearRgb(c.seen)) << c.what;
    // The quad covers x 100 to 300 and y 50 to 150, so both points lie outside it and must show
    // the same background.
    EXPECT_THAT(DrawAndRead({20, 20}, c.clear), NearRgb(DrawAndRead({479, 269}, c.clear))) << c.what << ": outside";
  }
}

TEST_F(RenderTest, PicturesArePremultipliedAsTheyLoadAndGreyOnRequest) {
  uint8_t straight[4 * 4 * 4];
  for (int i = 0; i < 16; ++i) std::memcpy(straight + i * 4, "\xff\x80\x00\x80", 4);  // half-transparent orange
  // Alpha 128 of 255 turns the orange 255, 128, 0 into 128, 64, 0, which is what shows over black;
  // multiplying twice would give about 64, 32, 0. The grey 76 is 0.299 * 128 + 0.587 * 64, the
  // usual luma weights.
  const struct {
    const char* what;
    std::optional<TextureInfo> texture;
    std::array<int, 3> seen;
  } cases[] = {
      {"glyph page", window.render().CreateTexture(4, 4, straight), {128, 64, 0}},
      {"png",
       window.render().LoadTexture(SKYREND_SOURCE_DIR "/tests/platform/fixtures/half_orange.png", false),
       {128, 64, 0}},
      {"grey png",
       window.render().LoadTexture(SKYREND_SOURCE_DIR "/tests/platform/fixtures/half_orange.png", true),
       {76, 76, 76}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.texture) << c.what;
    EXPECT_EQ(c.texture->width, 4);
    list.Clear();
    Quad(c.texture->id, Blend::Normal, {100, 50, 200, 100}, {1, 1, 1, 1});
    EXPECT_THAT(DrawAndRead({200, 100}), NearRgb(c.seen)) << c.what;
  }
  // A picture that cannot be read gives an empty result, so callers must check before they use its
  // id.
  EXPECT_FALSE(window.render().LoadTexture("/nonexistent.png", false));
}

TEST_F(RenderTest, ClipsEachBatchToItsRectangleInPixels) {
  list.PushClip({0, 0, 120, 540});  // design units: the left half of a 960x540 canvas
  Quad(0, Blend::Normal, {0, 0, 960, 540}, {1, 1, 1, 1});
  list.PopClip();
  Quad(0, Blend::Additive, {0, 200, 960, 100}, {0, 0, 1, 1});  // unclipped
  window.render().Submit(list, FitCanvas({480, 270}, {960, 540}).designToPixel, {0, 0, 0, 1});
  int w = 0, h = 0;
  auto pixels = window.render().ReadPixels(w, h);
  auto at = [&](int x, int y) {
    size_t i = (static_cast<size_t>(y * w + x)) * 4;
    return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
  };
  // 960x540 units on 480x270 pixels is half a pixel a unit, so the clip at 120 units ends at pixel
  // 60: column 59 is the last white one.
  EXPECT_THAT(at(59, 20), NearRgb(std::array{255, 255, 255}));
  EXPECT_THAT(at(60, 20), NearRgb(std::array{0, 0, 0}));
  // The blue band spans units 200 to 300, pixels 100 to 150. It shows by itself right of the
  // popped clip; over white it changes nothing, as channels stop at 255.
  EXPECT_THAT(at(300, 125), NearRgb(std::array{0, 0, 255}));
  EXPECT_THAT(at(30, 125), NearRgb(std::array{255, 255, 255}));
}

TEST(CanvasFit, KeepsOneSideAtDesignSizeAndGrowsTheOther) {
  // The scale is the smaller ratio to 1280x720. For 2400x1080 that is min(1.875, 1.5) = 1.5, so
  // the canvas is 1600x720 and grows in width; for 1024x768 it is min(0.8, 1.07) = 0.8, and the
  // height grows to 960.
  const struct {
    Vec2 pixels, canvas;
    float scale;
  } cases[] = {
      {{1280, 720}, {1280, 720}, 1},    {{2560, 1440}, {1280, 720}, 2},    {{2400, 1080}, {1600, 720}, 1.5f},
      {{1024, 768}, {1280, 960}, 0.8f}, {{2520, 1080}, {1680, 720}, 1.5f},
  };
  for (const auto& c : cases) {
    CanvasFit fit = FitCanvas(c.pixels);
    EXPECT_FLOAT_EQ(fit.canvas.x, c.canvas.x) << c.pixels.x;
    EXPECT_FLOAT_EQ(fit.canvas.y, c.canvas.y) << c.pixels.x;
    EXPECT_FLOAT_EQ(fit.pixelsPerUnit, c.scale);
    Vec2 corner = fit.pixelToDesign.Apply(c.pixels);
    EXPECT_NEAR(corner.x, c.canvas.x, 1e-3) << "the far corner of the screen is the far corner of the canvas";
  }
}

}  // namespace
}  // namespace engine
