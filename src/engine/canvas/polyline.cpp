/*
 * Builds a strip of triangles along a list of points. Draw asks Offset for half the width at each
 * point, lays a vertex on either side, takes both to canvas units and joins neighbouring pairs.
 * The buffers are members emptied at each draw, so their storage is reused.
 */
#include "engine/canvas/polyline.h"

namespace engine {
namespace {

Vec2 Normal(Vec2 from, Vec2 to) {
  Vec2 d = (to - from).Normalized();
  return {-d.y, d.x};
}

}  // namespace

// Half the line's width out from point i, along the bisector of its two segments.
Vec2 Polyline::Offset(size_t i) const {
  size_t n = points.size();
  bool hasBefore = closed || i > 0, hasAfter = closed || i + 1 < n;
  Vec2 before = hasBefore ? Normal(points[(i + n - 1) % n], points[i]) : Vec2{};
  Vec2 after = hasAfter ? Normal(points[i], points[(i + 1) % n]) : Vec2{};
  if (!hasBefore) return after * (width / 2);
  if (!hasAfter) return before * (width / 2);
  // Both normals lean equally from the miter, so cos is that of half the turn: at a right angle it
  // is 0.707, and width 8 gives an offset of 4 / 0.707 = 5.66.
  Vec2 miter = (before + after).Normalized();
  float cos = miter.Dot(after);
  if (miter.Length() < 0.5f || cos < 0.25f) return after * (width / 2);  // a hairpin: no spike
  return miter * (width / 2 / cos);
}

void Polyline::Draw(CanvasDraw& draw) {
  if (points.size() < 2 || width <= 0) return;
  vertices_.clear();
  indices_.clear();
  const Affine& m = rectTransform().worldMatrix();
  uint32_t rgba = DrawList::Pack(Shade(draw, color));
  for (size_t i = 0; i < points.size(); ++i) {
    Vec2 offset = Offset(i);
    Vec2 left = m.Apply(points[i] + offset), right = m.Apply(points[i] - offset);
    vertices_.push_back({left.x, left.y, 0, 0, rgba});
    vertices_.push_back({right.x, right.y, 1, 1, rgba});
  }
  auto n = static_cast<uint32_t>(points.size());
  uint32_t segments = closed ? n : n - 1;
  for (uint32_t s = 0; s < segments; ++s) {
    // Point s owns vertices 2s and 2s + 1; in a closed line of 4 points the last segment joins 6
    // back to 0.
    uint32_t a = s * 2, b = ((s + 1) % n) * 2;
    for (uint32_t index : {a, a + 1, b + 1, a, b + 1, b}) indices_.push_back(index);
  }
  draw.list.AddTriangles(0, Blend::Normal, vertices_.data(), vertices_.size(), indices_.data(), indices_.size());
}

}  // namespace engine
