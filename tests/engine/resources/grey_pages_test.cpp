/*
 * Checks that grey copies of atlas pages are made on demand, one page at a time, and then reused.
 * A counting renderer passes calls on to the null renderer, so Resources works as usual while the
 * test reads how many grey loads it caused.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_fixture.h"
#include "engine/resources/resources.h"

namespace engine::testing {
namespace {

/// The null renderer, counting the grey copies of pages that it is asked to make.
struct CountingRender : RenderPort {
  NullRender inner;
  int greyLoads = 0;
  std::optional<TextureInfo> LoadTexture(const std::string& path, bool grey) override {
    // Adds 1 for a grey load and 0 for a plain one, so loading the coloured pages leaves the count
    // alone.
    greyLoads += grey;
    return inner.LoadTexture(path, grey);
  }
  TextureInfo CreateTexture(int w, int h, const uint8_t* rgba) override { return inner.CreateTexture(w, h, rgba); }
  void UpdateTexture(TextureId id, int x, int y, int w, int h, const uint8_t* rgba) override {
    inner.UpdateTexture(id, x, y, w, h, rgba);
  }
  void FreeTexture(TextureId id) override { inner.FreeTexture(id); }
  Vec2 PixelSize() const override { return inner.PixelSize(); }
  void Submit(const DrawList& list, const Affine& at, Color clear) override { inner.Submit(list, at, clear); }
  std::vector<uint8_t> ReadPixels(int& w, int& h) override { return inner.ReadPixels(w, h); }
};

TEST(GreyPages, OnlyThePageHoldingAGreySpriteIsCopied) {
  AssetFolder assets;
  assets.WriteAtlas("pair", 64, 64, "{}");
  // Two pages: the folder's helper writes one, a second is the same picture under another name.
  std::filesystem::copy_file(assets.root / "atlases/pair.png", assets.root / "atlases/pair-1.png");
  // Replaces the description written by WriteAtlas, which was needed for its picture, with one
  // that names both pages. One sprite is on page 0 and two are on page 1.
  assets.Write("atlases/pair.json", R"({"pages": ["pair.png", "pair-1.png"], "sprites": {
      "first": {"page": 0, "x": 0, "y": 0, "w": 32, "h": 32, "size": [16, 16]},
      "second": {"page": 1, "x": 0, "y": 0, "w": 32, "h": 32, "size": [16, 16]},
      "beside": {"page": 1, "x": 32, "y": 0, "w": 32, "h": 32, "size": [16, 16]}}})");
  CountingRender render;
  Resources resources(assets.root.string(), render);

  const Sprite* second = resources.GetGreySprite("pair/second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(render.greyLoads, 1);
  EXPECT_NE(second->texture, resources.GetSprite("pair/second")->texture);
  // Both sprites are on page 1, so the second request must find the copy made by the first.
  EXPECT_EQ(resources.GetGreySprite("pair/beside")->texture, second->texture) << "a page is greyed once";
  EXPECT_EQ(render.greyLoads, 1);

  // Page 0 has not been asked for in grey until now, hence a second load and another texture.
  const Sprite* first = resources.GetGreySprite("pair/first");
  EXPECT_EQ(render.greyLoads, 2);
  EXPECT_NE(first->texture, second->texture);
}

}  // namespace
}  // namespace engine::testing
