#include "engine/world/sprite_renderer.h"

#include "engine/resources/resources.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Guards against a tiny sprite tiled over a huge area.
constexpr int kMaxTiles = 4096;

// The part of the page between two fractions of the sprite, each 0-1 from the lower left.
Rect SubUv(Rect uv, Vec2 low, Vec2 high) {
  return {uv.x + low.x * uv.w, uv.y + (1 - high.y) * uv.h, (high.x - low.x) * uv.w, (high.y - low.y) * uv.h};
}

}  // namespace

Vec2 SpriteRenderer::NaturalSize() const { return sprite ? sprite->size / pixelsPerUnit : Vec2{}; }

TextureId SpriteRenderer::TextureFor(const WorldView& view) {
  if (!grey) return sprite->texture;
  if (sprite->greyTexture) return sprite->greyTexture;
  if (greyFor_ != sprite) {  // the look-up builds strings: once per sprite, not once per frame
    const Sprite* greySprite = view.resources.GetGreySprite(sprite->name);
    greyTexture_ = greySprite ? greySprite->texture : sprite->texture;
    greyFor_ = sprite;
  }
  return greyTexture_;
}

void SpriteRenderer::Draw(const WorldView& view) {
  if (!sprite) return;
  Affine matrix = node().WorldMatrix() * Affine::Make({}, 0, {flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
  TextureId texture = TextureFor(view);
  Vec2 extent = drawMode == SpriteDrawMode::Simple ? NaturalSize() : size;
  // The pivot counts from the top left; the world's y runs up.
  Vec2 low{-sprite->pivot.x * extent.x, -(1 - sprite->pivot.y) * extent.y};
  switch (drawMode) {
    case SpriteDrawMode::Simple:
      return Piece(view, matrix, texture, low, low + extent, sprite->uv);
    case SpriteDrawMode::Sliced:
      return DrawSliced(view, matrix, texture, low);
    case SpriteDrawMode::Tiled:
      return DrawTiled(view, matrix, texture, low);
  }
}

void SpriteRenderer::Piece(const WorldView& view, const Affine& matrix, TextureId texture, Vec2 low, Vec2 high,
                           Rect uv) const {
  const Vec2 corners[4] = {matrix.Apply({low.x, high.y}), matrix.Apply(high), matrix.Apply({high.x, low.y}),
                           matrix.Apply(low)};
  view.Quad(texture, blend, corners, uv, color);
}

void SpriteRenderer::DrawSliced(const WorldView& view, const Affine& matrix, TextureId texture, Vec2 low) const {
  // Borders in world units (left, bottom, right, top), shrunk together when the size cannot hold them.
  const auto& b = sprite->border;
  float left = b[0] / pixelsPerUnit, right = b[2] / pixelsPerUnit;
  float top = b[1] / pixelsPerUnit, bottom = b[3] / pixelsPerUnit;
  float fitX = left + right > size.x ? size.x / (left + right) : 1.f;
  float fitY = top + bottom > size.y ? size.y / (top + bottom) : 1.f;
  const float xs[4] = {0, left * fitX, size.x - right * fitX, size.x};
  const float ys[4] = {0, bottom * fitY, size.y - top * fitY, size.y};
  const float us[4] = {0, b[0] / sprite->size.x, 1 - b[2] / sprite->size.x, 1};
  const float vs[4] = {0, b[3] / sprite->size.y, 1 - b[1] / sprite->size.y, 1};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      Vec2 from = low + Vec2{xs[column], ys[row]}, to = low + Vec2{xs[column + 1], ys[row + 1]};
      Piece(view, matrix, texture, from, to, SubUv(sprite->uv, {us[column], vs[row]}, {us[column + 1], vs[row + 1]}));
    }
}

namespace {

// Cuts [0, length) into tiles that start `offset` tiles in: each piece with its span and its part of a tile (0-1).
struct Span {
  float from, to, partFrom, partTo;
};
int TileSpans(float length, float tile, float offset, Span* out, int capacity) {
  float shift = (offset - std::floor(offset)) * tile;
  int count = 0;
  for (float start = -shift; start < length && count < capacity; start += tile) {
    float from = std::max(start, 0.f), to = std::min(start + tile, length);
    if (to > from) out[count++] = {from, to, (from - start) / tile, (to - start) / tile};
  }
  return count;
}

}  // namespace

void SpriteRenderer::DrawTiled(const WorldView& view, const Affine& matrix, TextureId texture, Vec2 low) const {
  Vec2 tile = NaturalSize();
  if (tile.x <= 0 || tile.y <= 0 || size.x <= 0 || size.y <= 0) return;
  int columns = static_cast<int>(std::ceil(size.x / tile.x)) + 1,
      rows = static_cast<int>(std::ceil(size.y / tile.y)) + 1;
  constexpr int kMaxSpans = 256;
  if (static_cast<int64_t>(columns) * rows > kMaxTiles || columns > kMaxSpans || rows > kMaxSpans) return;
  Span xs[kMaxSpans], ys[kMaxSpans];
  int nx = TileSpans(size.x, tile.x, textureOffset.x, xs, columns);
  int ny = TileSpans(size.y, tile.y, textureOffset.y, ys, rows);
  for (int row = 0; row < ny; ++row)
    for (int column = 0; column < nx; ++column) {
      const Span& x = xs[column];
      const Span& y = ys[row];
      Piece(view, matrix, texture, low + Vec2{x.from, y.from}, low + Vec2{x.to, y.to},
            SubUv(sprite->uv, {x.partFrom, y.partFrom}, {x.partTo, y.partTo}));
    }
}

}  // namespace engine
