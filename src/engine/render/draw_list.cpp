#include "engine/render/draw_list.h"

namespace engine {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  clips_.clear();
}

uint32_t DrawList::Pack(Color c) {
  auto channel = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.f + 0.5f); };
  float a = Clamp01(c.a);
  return channel(c.r * a) | channel(c.g * a) << 8 | channel(c.b * a) << 16 | channel(a) << 24;
}

DrawBatch& DrawList::BatchFor(TextureId texture, Blend blend) {
  bool clipped = !clips_.empty();
  Rect clip = clipped ? clips_.back() : Rect{};
  if (!batches_.empty()) {
    auto& last = batches_.back();
    if (last.texture == texture && last.blend == blend && last.clipped == clipped && last.clip == clip) return last;
  }
  batches_.push_back({texture, blend, clipped, clip, static_cast<uint32_t>(indices_.size()), 0});
  return batches_.back();
}

void DrawList::AddQuad(TextureId texture, Blend blend, const Vec2 (&corners)[4], Rect uv, Color color) {
  DrawBatch& batch = BatchFor(texture, blend);
  auto base = static_cast<uint32_t>(vertices_.size());
  uint32_t rgba = Pack(color);
  vertices_.push_back({corners[0].x, corners[0].y, uv.x, uv.y, rgba});
  vertices_.push_back({corners[1].x, corners[1].y, uv.x + uv.w, uv.y, rgba});
  vertices_.push_back({corners[2].x, corners[2].y, uv.x + uv.w, uv.y + uv.h, rgba});
  vertices_.push_back({corners[3].x, corners[3].y, uv.x, uv.y + uv.h, rgba});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  batch.indexCount += 6;
}

void DrawList::AddTriangles(TextureId texture, Blend blend, const Vertex* vertices, size_t vertexCount,
                            const uint32_t* indices, size_t indexCount) {
  DrawBatch& batch = BatchFor(texture, blend);
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
  batch.indexCount += static_cast<uint32_t>(indexCount);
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
