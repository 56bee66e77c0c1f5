/*
 * Turns a sprite, or a plain colour when there is none, into quads or triangles that fill the
 * node's rectangle. Draw settles what to show and in which colour, leaves early when nothing would
 * be seen, and hands over to one routine for each look. Those routines work in the node's local
 * space; the world matrix is applied last, as vertices are made. They divide by the box's size and
 * rely on Draw having refused an empty box.
 */
#include "engine/canvas/image.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

// The part of the sprite's page that lies under a part of the box, the box and the sprite being the same picture.
Rect UvOf(Rect uv, Rect box, Rect part) {
  // A box 200 wide from x 0, a part from 100 that is 50 wide, and a uv of x 0.2 and width 0.4 give
  // x 0.2 + 0.5 * 0.4 = 0.4 and width 0.25 * 0.4 = 0.1.
  return {uv.x + (part.x - box.x) / box.w * uv.w, uv.y + (part.y - box.y) / box.h * uv.h, part.w / box.w * uv.w,
          part.h / box.h * uv.h};
}

}  // namespace

// The name is kept even when no sprite is found, which is how missingSprite tells a failed lookup
// from an image meant to be plain. An empty name clears both.
void Image::SetSprite(const std::string& fullName) {
  spriteName_ = fullName;
  greySprite_ = nullptr;
  // A template's tree is built before it joins a scene; the running engine holds the pictures then.
  Engine& engine = node().scene() ? node().engine() : Engine::Current();
  sprite_ = fullName.empty() ? nullptr : engine.resources().GetSprite(fullName);
}

// Null clears the name too, so the image becomes a plain fill and does not count as missing.
void Image::SetSprite(const Sprite* sprite) {
  sprite_ = sprite;
  greySprite_ = nullptr;
  spriteName_ = sprite ? sprite->name : "";
}

void Image::SetGrey(bool grey) { grey_ = grey; }

void Image::SetNativeSize() {
  if (sprite_) rectTransform().sizeDelta = sprite_->size;
}

// The grey sprite is looked up at the first grey draw and cached until the sprite changes. Without
// one the coloured sprite is shown, and the lookup is repeated at the next draw.
const Sprite* Image::Shown(CanvasDraw& draw) {
  if (!grey_ || !sprite_) return sprite_;
  if (!greySprite_) greySprite_ = draw.resources.GetGreySprite(sprite_->name);
  return greySprite_ ? greySprite_ : sprite_;
}

void Image::Draw(CanvasDraw& draw) {
  if (missingSprite()) return;
  const Sprite* sprite = Shown(draw);
  Rect box = rectTransform().rect();
  if (box.w <= 0 || box.h <= 0) return;
  Color c = Shade(draw, grey_ && !sprite ? Color{0.5f, 0.5f, 0.5f, color.a} : color);
  if (c.a <= 0) return;  // wholly clear: nothing to draw, and no draw call to spend on it
  // A sprite without a border to slice falls through to the simple look.
  if (type == Type::Sliced && sprite && sprite->sliced()) return DrawSliced(draw, *sprite, box, c);
  if (type == Type::Filled) {
    if (fillAmount <= 0) return;
    if (fill == Fill::Radial) return DrawRadialFill(draw, sprite, box, c);
    return DrawLinearFill(draw, sprite, box, c);
  }
  DrawSimple(draw, sprite, box, c);
}

void Image::DrawSimple(CanvasDraw& draw, const Sprite* sprite, Rect box, Color c) {
  if (preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0) {
    // The smaller ratio makes the whole picture fit: a 50x50 sprite in a 200x100 box scales by
    // min(4, 2) = 2 and is centred at 100x100.
    float scale = std::min(box.w / sprite->size.x, box.h / sprite->size.y);
    Vec2 shown = sprite->size * scale, centre = box.Center();
    box = {centre.x - shown.x / 2, centre.y - shown.y / 2, shown.x, shown.y};
  }
  Quad(draw, sprite ? sprite->texture : 0, box, sprite ? sprite->uv : kWhole, c, blend);
}

void Image::DrawSliced(CanvasDraw& draw, const Sprite& sprite, Rect box, Color c) {
  auto [left, top, right, bottom] = sprite.border;
  // A box smaller than its corners shrinks them all alike.
  float shrink = std::min({1.f, box.w / std::max(1e-3f, left + right), box.h / std::max(1e-3f, top + bottom)});
  // Cuts the box into three columns; with borders of 20 and a box 30 wide, shrink is 0.75, both
  // corners become 15 wide and the middle is empty.
  const float xs[4] = {box.x, box.x + left * shrink, box.x + box.w - right * shrink, box.x + box.w};
  const float ys[4] = {box.y, box.y + top * shrink, box.y + box.h - bottom * shrink, box.y + box.h};
  const Rect& uv = sprite.uv;
  // The texture cuts use the full border, not the shrunk one, so a squeezed corner still shows all
  // of its art.
  const float us[4] = {uv.x, uv.x + left / sprite.size.x * uv.w, uv.x + uv.w - right / sprite.size.x * uv.w,
                       uv.x + uv.w};
  const float vs[4] = {uv.y, uv.y + top / sprite.size.y * uv.h, uv.y + uv.h - bottom / sprite.size.y * uv.h,
                       uv.y + uv.h};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (part.w <= 0 || part.h <= 0) continue;
      Quad(draw, sprite.texture, part, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, c, blend);
    }
}

void Image::DrawLinearFill(CanvasDraw& draw, const Sprite* sprite, Rect box, Color c) {
  float amount = Clamp01(fillAmount);
  Rect part = box;
  if (fill == Fill::Horizontal) {
    part.w = box.w * amount;
    if (fillReversed) part.x = box.x + box.w - part.w;
  } else {
    part.h = box.h * amount;
    if (!fillReversed) part.y = box.y + box.h - part.h;  // bars fill upwards
  }
  // The uv is cropped along with the box, so a growing bar uncovers the picture instead of
  // stretching it.
  Quad(draw, sprite ? sprite->texture : 0, part, UvOf(sprite ? sprite->uv : kWhole, box, part), c, blend);
}

void Image::DrawRadialFill(CanvasDraw& draw, const Sprite* sprite, Rect box, Color c) {
  // A fan from the centre to the box's edge, swept clockwise from twelve o'clock, with a point at each corner passed.
  constexpr float kTurn = 6.2831853f;
  Vec2 centre = box.Center();
  // The angle from twelve o'clock to the top right corner, an eighth of a turn for a square box;
  // the other corners mirror it.
  float hw = box.w / 2, hh = box.h / 2, sweep = Clamp01(fillAmount) * kTurn, corner = std::atan2(hw, hh);
  auto edge = [&](float angle) {
    Vec2 d{std::sin(angle) * (fillReversed ? -1.f : 1.f), -std::cos(angle)};
    // Distance along the ray to whichever side it meets first. A ray parallel to a side never
    // meets it, so that distance is made huge instead of dividing by zero.
    float t = std::min(std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f,
                       std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f);
    return centre + d * t;
  };
  Vec2 points[7];
  int count = 0;
  points[count++] = edge(0);
  // Without these points the fan would cut straight across the corners. Half a square gives top,
  // top right, bottom right and bottom: four points and three triangles. A full turn gives six
  // points, within the arrays' sizes.
  for (float a : {corner, kTurn / 2 - corner, kTurn / 2 + corner, kTurn - corner})
    if (a < sweep) points[count++] = edge(a);
  points[count++] = edge(sweep);
  const Affine& m = rectTransform().worldMatrix();
  Rect uv = sprite ? sprite->uv : kWhole;
  uint32_t rgba = DrawList::Pack(c);
  Vertex vertices[8];
  auto vertex = [&](Vec2 p) {
    Vec2 at = m.Apply(p);
    // Texture coordinates come from the local point, before the matrix, so the picture turns with
    // the node.
    return Vertex{at.x, at.y, uv.x + (p.x - box.x) / box.w * uv.w, uv.y + (p.y - box.y) / box.h * uv.h, rgba};
  };
  vertices[0] = vertex(centre);
  for (int i = 0; i < count; ++i) vertices[i + 1] = vertex(points[i]);
  uint32_t indices[18];
  size_t indexCount = 0;
  for (uint32_t i = 1; i < static_cast<uint32_t>(count); ++i)
    for (uint32_t index : {0u, i, i + 1}) indices[indexCount++] = index;
  draw.list.AddTriangles(sprite ? sprite->texture : 0, blend, vertices, static_cast<size_t>(count + 1), indices,
                         indexCount);
}

}  // namespace engine
