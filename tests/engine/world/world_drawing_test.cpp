#include <gtest/gtest.h>

#include "engine/ports/null_ports.h"
#include "engine/world/line_renderer.h"
#include "engine/world/sorting_layers.h"
#include "engine/world/sprite_renderer.h"
#include "world_fixture.h"

namespace engine {
namespace {

// 100x50 design units: one world unit by a half at 100 design units a world unit.
Sprite Picture(TextureId texture = 7) {
  Sprite sprite;
  sprite.name = "test/picture";
  sprite.texture = texture;
  sprite.uv = {0.5f, 0.25f, 0.25f, 0.5f};
  sprite.size = {100, 50};
  return sprite;
}

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

Vec2 At(const DrawList& list, size_t vertex) { return {list.vertices()[vertex].x, list.vertices()[vertex].y}; }
Vec2 Uv(const DrawList& list, size_t vertex) { return {list.vertices()[vertex].u, list.vertices()[vertex].v}; }

using WorldDrawing = WorldFixture;

TEST_F(WorldDrawing, RenderersDrawByLayerThenOrderThenTreeOrder) {
  Sprite sprite = Picture();
  auto add = [&](Node& parent, const char* name, const char* layer, int order) {
    auto& r = parent.CreateChild(name).Add<SpriteRenderer>();
    r.sprite = &sprite;
    r.SetSortingLayer(layer);
    r.sortingOrder = order;
    return &r;
  };
  Node& root = scene().CreateRoot("Root");
  auto* front = add(root, "front", "Foreground", -5);
  auto* fighterHigh = add(root, "fighterHigh", "Fighter", 3);
  auto* firstDefault = add(root, "firstDefault", "Default", 0);
  Node& group = root.CreateChild("group");
  auto* nestedDefault = add(group, "nestedDefault", "Default", 0);
  auto* fighterLow = add(group, "fighterLow", "Fighter", -1);
  auto* lastDefault = add(root, "lastDefault", "Default", 0);
  auto* back = add(root, "back", "Background", 99);
  auto* hidden = add(root, "hidden", "Default", 0);
  hidden->node().SetActive(false);
  auto* persistent = add(engine.persistentScene().CreateRoot("Kept"), "kept", "Default", 0);

  world.Draw(engine, list);
  std::vector<const Renderer*> expected{back,       firstDefault, nestedDefault, lastDefault,
                                        persistent, fighterLow,   fighterHigh,   front};
  EXPECT_EQ(world.LastDrawOrder(), expected);
  EXPECT_EQ(list.vertices().size(), expected.size() * 4);
}

TEST_F(WorldDrawing, UnknownLayerDrawsOnTheDefault) {
  SpriteRenderer& r = scene().CreateRoot("a").Add<SpriteRenderer>();
  r.SetSortingLayer("NoSuchLayer");
  EXPECT_EQ(r.sortingLayerName(), "Default");
}

TEST_F(WorldDrawing, CameraMapsWorldUnitsOntoTheCanvasWithYDown) {
  camera->SetEnabled(false);  // a switched-off camera is passed over
  camera = &scene().CreateRoot("Eye").Add<Camera>();
  camera->node().position = {2, 1};
  world.SetCanvasSize({1600, 720});  // a wide screen sees more, not a stretched world
  world.Draw(engine, list);
  ExpectNear(camera->WorldToCanvas({2, 1}), {800, 360});
  ExpectNear(camera->WorldToCanvas({3, 2}), {872, 288});
  ExpectNear(camera->CanvasToWorld({872, 288}), {3, 2});
  Rect view = camera->ViewRect();
  EXPECT_NEAR(view.w, 10 * 1600.f / 720.f, 1e-3f);
  EXPECT_NEAR(view.h, 10, 1e-4f);
  EXPECT_NEAR(view.x, 2 - view.w / 2, 1e-3f);
}

TEST_F(WorldDrawing, TheCameraSeesTheCanvasShapeOfTheScreen) {
  const struct {
    Vec2 pixels, canvas;
  } cases[] = {
      {{1920, 1080}, {1280, 720}},
      {{2400, 1080}, {1600, 720}},
      {{1024, 768}, {1280, 960}},
      {{2520, 1080}, {1680, 720}},  // 21:9
  };
  auto& screen = dynamic_cast<NullRender&>(engine.render());
  for (auto& c : cases) {
    screen.SetPixelSize(c.pixels);
    world.Draw(engine, list);
    ExpectNear(camera->canvasSize, c.canvas);
    EXPECT_NEAR(camera->ViewRect().h, 10, 1e-4f);  // always as high; as wide as the screen's shape allows
    EXPECT_NEAR(camera->ViewRect().w, 10 * c.pixels.x / c.pixels.y, 1e-3f);
  }
}

TEST_F(WorldDrawing, ASpriteSitsOnItsPivotAndMirrorsAboutIt) {
  Sprite sprite = Picture();
  sprite.pivot = {0, 1};  // the lower left corner
  Node& node = scene().CreateRoot("a");
  node.position = {1, 0};
  auto& r = node.Add<SpriteRenderer>();
  r.sprite = &sprite;
  world.Draw(engine, list);
  // One world unit wide and half a unit high, from (1, 0): canvas x 712..784, y 324..360.
  ExpectNear(At(list, 0), {712, 324});
  ExpectNear(At(list, 2), {784, 360});
  ExpectNear(Uv(list, 0), {0.5f, 0.25f});
  ExpectNear(Uv(list, 2), {0.75f, 0.75f});
  EXPECT_EQ(list.batches().at(0).texture, 7u);

  r.flipX = true;
  node.scale = {2, 2};
  list.Clear();
  world.Draw(engine, list);
  ExpectNear(At(list, 0), {712, 288});  // the picture's left edge stays at the pivot...
  ExpectNear(At(list, 2), {568, 360});  // ...and it reaches two units to the left of it
  ExpectNear(Uv(list, 0), {0.5f, 0.25f});
}

TEST_F(WorldDrawing, ATiledSpriteRepeatsAndCutsTheLastTileShort) {
  Sprite sprite = Picture();
  sprite.pivot = {0, 1};
  auto& r = scene().CreateRoot("a").Add<SpriteRenderer>();
  r.sprite = &sprite;
  r.drawMode = SpriteDrawMode::Tiled;
  r.size = {2.5f, 0.5f};
  world.Draw(engine, list);
  ASSERT_EQ(list.vertices().size(), 3u * 4);
  ExpectNear(At(list, 8 + 0), {640 + 2 * 72, 324});  // the third tile starts two units along
  ExpectNear(At(list, 8 + 2), {640 + 2.5f * 72, 360});
  ExpectNear(Uv(list, 8 + 1), {0.5f + 0.125f, 0.25f});  // and shows only its left half
}

TEST_F(WorldDrawing, ASlicedSpriteKeepsItsBordersAndStretchesItsMiddle) {
  Sprite sprite = Picture();
  sprite.pivot = {0, 1};
  sprite.border = {20, 10, 20, 10};  // left, top, right, bottom
  auto& r = scene().CreateRoot("a").Add<SpriteRenderer>();
  r.sprite = &sprite;
  r.drawMode = SpriteDrawMode::Sliced;
  r.size = {3, 1};
  world.Draw(engine, list);
  ASSERT_EQ(list.vertices().size(), 9u * 4);
  // The middle piece: from 0.2 to 2.8 units across and 0.1 to 0.9 up, from 20% to 80% and 20% to 80% of the picture.
  ExpectNear(At(list, 16 + 3), {640 + 0.2f * 72, 360 - 0.1f * 72});
  ExpectNear(At(list, 16 + 1), {640 + 2.8f * 72, 360 - 0.9f * 72});
  ExpectNear(Uv(list, 16 + 3), {0.5f + 0.2f * 0.25f, 0.25f + 0.8f * 0.5f});
  ExpectNear(Uv(list, 16 + 1), {0.5f + 0.8f * 0.25f, 0.25f + 0.2f * 0.5f});
}

TEST_F(WorldDrawing, ALineNarrowsAlongItsCurveAndRestartsItsTileAtEachTileLength) {
  Sprite sprite = Picture();
  auto& line = scene().CreateRoot("beam").Add<LineRenderer>();
  line.sprite = &sprite;
  line.points = {{0, 0}, {2.5f, 0}};
  line.widthCurve = Curve{{0, 1}, {1, 0}};
  line.widthMultiplier = 2;
  line.textureMode = LineTextureMode::Tile;
  line.tileLength = 1;
  world.Draw(engine, list);
  ASSERT_EQ(list.vertices().size(), 3u * 4);  // cut at 1 and 2
  EXPECT_FLOAT_EQ(line.length(), 2.5f);
  ExpectNear(At(list, 0), {640, 360 - 72});               // full width at the start: one unit either side
  ExpectNear(At(list, 4), {640 + 72, 360 - 0.6f * 72});   // the second span starts narrower
  ExpectNear(Uv(list, 4), {0.5f, 0.25f});                 // at the picture's start again
  ExpectNear(Uv(list, 9), {0.5f + 0.5f * 0.25f, 0.25f});  // and the last span shows half of it
  ExpectNear(At(list, 9), {640 + 2.5f * 72, 360});        // the end has no width left
}

// Fight logic reads the camera's aspect during the step, so it must not wait for a frame to be drawn.
TEST_F(WorldDrawing, TheCameraTakesTheCanvasSizeOnAStepWithoutDrawing) {
  world.SetCanvasSize({1280, 960});
  engine.Step();
  ExpectNear(camera->canvasSize, {1280, 960});
  EXPECT_NEAR(camera->aspect(), 4.f / 3.f, 1e-4f);
}

}  // namespace
}  // namespace engine
