#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  for (size_t i = 0; i < openCount_; ++i) open_[i].indices.clear();
  openCount_ = 0;
  flat_ = true;
  clips_.clear();
}

uint32_t DrawList::Pack(Color c) {
  auto channel = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.f + 0.5f); };
  float a = Clamp01(c.a);
  return channel(c.r * a) | channel(c.g * a) << 8 | channel(c.b * a) << 16 | channel(a) << 24;
}

namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect Union(const Rect& a, const Rect& b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect BoundsOf(const Vertex* vertices, size_t count) {
  if (count == 0) return {};
  float x0 = vertices[0].x, y0 = vertices[0].y, x1 = x0, y1 = y0;
  for (size_t i = 1; i < count; ++i) {
    x0 = std::min(x0, vertices[i].x), y0 = std::min(y0, vertices[i].y);
    x1 = std::max(x1, vertices[i].x), y1 = std::max(y1, vertices[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

float Area(const Rect& r) { return r.w * r.h; }

}  // namespace

bool DrawList::Open::Covers(const Rect& area) const {
  for (size_t i = 0; i < boxCount; ++i)
    if (Overlap(boxes[i], area)) return true;
  return false;
}

/// A piece that touches a box grows it; one apart from all takes a box of its own while there is one, else it joins
/// the box it grows least.
void DrawList::Open::Add(const Rect& area) {
  for (size_t i = 0; i < boxCount; ++i)
    if (Overlap(boxes[i], area)) {
      boxes[i] = Union(boxes[i], area);
      return;
    }
  if (boxCount < kBoxes) {
    boxes[boxCount++] = area;
    return;
  }
  size_t best = 0;
  float bestGrowth = Area(Union(boxes[0], area)) - Area(boxes[0]);
  for (size_t i = 1; i < boxCount; ++i) {
    float growth = Area(Union(boxes[i], area)) - Area(boxes[i]);
    if (growth < bestGrowth) best = i, bestGrowth = growth;
  }
  boxes[best] = Union(boxes[best], area);
}

/// Walks back over the batches drawn since: the first of the same texture and clip takes the piece, unless one that
/// lies under it comes first, since the piece must then stay above that one.
size_t DrawList::BatchFor(TextureId texture, bool light, Rect bounds) {
  bool clipped = !clips_.empty();
  Rect clip = clipped ? clips_.back() : Rect{};
  flat_ = false;
  for (size_t back = 0; back < openCount_ && back < kLookBack; ++back) {
    size_t i = openCount_ - 1 - back;
    const DrawBatch& b = batches_[i];
    if (b.texture == texture && b.clipped == clipped && b.clip == clip) {
      open_[i].Add(bounds);
      open_[i].light = open_[i].light && light;
      return i;
    }
    // Light added to light gives the same sum in any order: additive pieces pass over each other.
    bool commutes = light && open_[i].light && b.clipped == clipped && b.clip == clip;
    if (!commutes && open_[i].Covers(bounds)) break;
  }
  if (openCount_ == open_.size()) open_.emplace_back();
  open_[openCount_].boxCount = 0;
  open_[openCount_].Add(bounds);
  open_[openCount_].light = light;
  batches_.resize(openCount_ + 1);
  batches_[openCount_] = {texture, Blend::Normal, clipped, clip, 0, 0};
  return openCount_++;
}

namespace {

/// An additive colour as a normal one: the same premultiplied light, with no coverage.
uint32_t AsLight(uint32_t rgba) { return rgba & 0x00ffffffu; }

}  // namespace

void DrawList::Flatten() const {
  if (flat_) return;
  indices_.clear();
  for (size_t i = 0; i < openCount_; ++i) {
    batches_[i].firstIndex = static_cast<uint32_t>(indices_.size());
    batches_[i].indexCount = static_cast<uint32_t>(open_[i].indices.size());
    indices_.insert(indices_.end(), open_[i].indices.begin(), open_[i].indices.end());
  }
  flat_ = true;
}

void DrawList::AddQuad(TextureId texture, Blend blend, const Vec2 (&corners)[4], Rect uv, Color color) {
  auto base = static_cast<uint32_t>(vertices_.size());
  bool light = blend == Blend::Additive;
  uint32_t rgba = light ? AsLight(Pack(color)) : Pack(color);
  vertices_.push_back({corners[0].x, corners[0].y, uv.x, uv.y, rgba});
  vertices_.push_back({corners[1].x, corners[1].y, uv.x + uv.w, uv.y, rgba});
  vertices_.push_back({corners[2].x, corners[2].y, uv.x + uv.w, uv.y + uv.h, rgba});
  vertices_.push_back({corners[3].x, corners[3].y, uv.x, uv.y + uv.h, rgba});
  std::vector<uint32_t>& into = open_[BatchFor(texture, light, BoundsOf(&vertices_[base], 4))].indices;
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) into.push_back(base + i);
}

void DrawList::AddTriangles(TextureId texture, Blend blend, const Vertex* vertices, size_t vertexCount,
                            const uint32_t* indices, size_t indexCount) {
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  bool light = blend == Blend::Additive;
  if (light)
    for (size_t i = base; i < vertices_.size(); ++i) vertices_[i].rgba = AsLight(vertices_[i].rgba);
  std::vector<uint32_t>& into = open_[BatchFor(texture, light, BoundsOf(vertices, vertexCount))].indices;
  for (size_t i = 0; i < indexCount; ++i) into.push_back(base + indices[i]);
}

void DrawList::PushClip(Rect clip) {
  if (!clips_.empty()) {  // a clip inside a clip sees only their overlap
    const Rect& outer = clips_.back();
    float x0 = std::max(clip.x, outer.x), y0 = std::max(clip.y, outer.y);
    float x1 = std::min(clip.x + clip.w, outer.x + outer.w), y1 = std::min(clip.y + clip.h, outer.y + outer.h);
    clip = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  clips_.push_back(clip);
}

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
