/*
 * Turns a list of points into a textured strip of quads and adds it to the view's draw list in one
 * batch. Draw first has PlaceStations work out position, normal and distance for each point, then
 * cuts the segments into spans, and EmitSpan makes a quad of each through Corner. The total length
 * must be set before corners are made, because width and colour are looked up by the fraction of
 * it. The buffers are members, cleared and refilled on each draw.
 */
#include "engine/world/line_renderer.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

}  // namespace

void LineRenderer::SetPosition(size_t index, Vec2 point) {
  // Writing past the end grows the list: index 3 on an empty line makes four points, the first
  // three default ones.
  if (index >= points.size()) points.resize(index + 1);
  points[index] = point;
}

void LineRenderer::PlaceStations() {
  world_.clear();
  Affine matrix = useWorldSpace ? Affine{} : node().WorldMatrix();
  for (Vec2 p : points) world_.push_back(matrix.Apply(p));
  stations_.clear();
  float distance = 0;
  for (size_t i = 0; i < world_.size(); ++i) {
    if (i > 0) distance += (world_[i] - world_[i - 1]).Length();
    // Inner corners take the average direction of their two segments, so the strip bends without a gap.
    Vec2 before = i > 0 ? (world_[i] - world_[i - 1]).Normalized() : Vec2{};
    Vec2 after = i + 1 < world_.size() ? (world_[i + 1] - world_[i]).Normalized() : Vec2{};
    Vec2 direction = (before + after).Normalized();
    // The sum vanishes where the line doubles straight back, and the outgoing direction then
    // decides. If that is missing too, as at a final point that repeats the one before, the
    // incoming one is used.
    if (direction == Vec2{}) direction = after == Vec2{} ? before : after;
    stations_.push_back({world_[i], Perpendicular(direction), distance});
  }
  length_ = distance;
}

void LineRenderer::Draw(const WorldView& view) {
  if (points.size() < 2) return;
  PlaceStations();
  // Points that all coincide have no direction to widen across, and the divisions by length_ below
  // need it above zero.
  if (length_ <= 1e-6f) return;
  vertices_.clear();
  indices_.clear();
  // A tile length near zero falls back to stretching; the cutting loop below advances by it and
  // would otherwise hardly move.
  const bool tiled = textureMode == LineTextureMode::Tile && tileLength > 1e-6f;
  for (size_t i = 0; i + 1 < stations_.size(); ++i) {
    const Station& a = stations_[i];
    const Station& b = stations_[i + 1];
    if (!tiled) {
      EmitSpan(view, a, b, a.distance / length_, b.distance / length_);
      continue;
    }
    // A tiled picture restarts at each multiple of the tile length: the segment is cut there.
    Station from = a;
    // Where in the picture the segment begins, so the pattern runs on across corners. With tiles
    // of 2, a segment from 3 to 7 starts at 0.5 and becomes the spans 3-4 (0.5 to 1), 4-6 (0 to 1)
    // and 6-7 (0 to 0.5).
    float u0 = a.distance / tileLength - std::floor(a.distance / tileLength);
    for (float cut = (std::floor(a.distance / tileLength) + 1) * tileLength; cut < b.distance; cut += tileLength) {
      float t = (cut - a.distance) / std::max(b.distance - a.distance, 1e-6f);
      // A cut lies inside a straight segment, so it takes that segment's own normal, not a
      // corner's average.
      Station at{Lerp(a.at, b.at, t), Perpendicular((b.at - a.at).Normalized()), cut};
      EmitSpan(view, from, at, u0, 1);
      from = at;
      u0 = 0;
    }
    // Capped at 1 because rounding could otherwise push u past the sprite's part of the texture.
    EmitSpan(view, from, b, u0, std::min(1.f, u0 + (b.distance - from.distance) / tileLength));
  }
  TextureId texture = sprite ? sprite->texture : 0;
  view.list.AddTriangles(texture, blend, vertices_.data(), vertices_.size(), indices_.data(), indices_.size());
}

void LineRenderer::EmitSpan(const WorldView& view, const Station& a, const Station& b, float uA, float uB) {
  // Taken before the corners are added, so the indices point at this span's own four. Spans share
  // no corners: at a cut, u must be 1 on one side and 0 on the other.
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.push_back(Corner(view, a, 1, uA, 0));
  vertices_.push_back(Corner(view, b, 1, uB, 0));
  vertices_.push_back(Corner(view, b, -1, uB, 1));
  vertices_.push_back(Corner(view, a, -1, uA, 1));
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
}

Vertex LineRenderer::Corner(const WorldView& view, const Station& s, float side, float u, float v) const {
  float along = s.distance / length_;
  // Half the width goes to each side: a multiplier of 0.4 where the curve reads 1 puts the corners
  // 0.2 world units from the line. The offset is added before the conversion to canvas units, so
  // the strip scales with the view.
  float halfWidth = widthCurve.Evaluate(along) * widthMultiplier / 2;
  Vec2 canvas = view.ToCanvas(s.at + s.normal * (side * halfWidth));
  Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
  return {canvas.x, canvas.y, uv.x + u * uv.w, uv.y + v * uv.h, DrawList::Pack(colorGradient.Evaluate(along))};
}

}  // namespace engine
