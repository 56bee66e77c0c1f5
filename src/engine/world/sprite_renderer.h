#pragma once
#include "engine/render/sprite.h"
#include "engine/world/renderer.h"

namespace engine {

enum class SpriteDrawMode : uint8_t {
  Simple,  // the picture at its own size, stretched by the node's scale
  Sliced,  // nine-sliced to `size`: the borders keep their size, the middle stretches
  Tiled,   // repeated at its own size across `size`, from the lower left; the last row and column are cut short
};

/// A picture in the world. A sprite's design size becomes world units through `pixelsPerUnit`.
class SpriteRenderer : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  Color color;
  bool flipX = false, flipY = false;  // mirrored about the pivot
  Blend blend = Blend::Normal;
  bool grey = false;  // the desaturated look of a locked thing
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{1, 1};  // world units, for the sliced and tiled modes
  /// How far the tiled pattern has slid, in tiles: scrolling skies and ground move this instead of the node.
  Vec2 textureOffset;
  float pixelsPerUnit = 100;

  /// The sprite's own size in world units.
  Vec2 NaturalSize() const;
  void Draw(const WorldView& view) override;

 private:
  TextureId TextureFor(const WorldView& view);
  /// One piece of the picture: a rectangle of the node's space, lower left to upper right, and its part of the page.
  void Piece(const WorldView& view, const Affine& matrix, TextureId texture, Vec2 low, Vec2 high, Rect uv) const;
  void DrawSliced(const WorldView& view, const Affine& matrix, TextureId texture, Vec2 low) const;
  void DrawTiled(const WorldView& view, const Affine& matrix, TextureId texture, Vec2 low) const;

  const Sprite* greyFor_ = nullptr;  // the sprite whose grey page was looked up last
  TextureId greyTexture_ = 0;
};

}  // namespace engine
