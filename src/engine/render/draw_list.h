#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

using TextureId = uint32_t;  // 0 is "no texture": a plain white fill

enum class Blend : uint8_t {
  Normal,    // premultiplied alpha
  Additive,  // glows and energy
};

/// One corner of a triangle: a position in design units, texture coordinates 0-1, and a premultiplied colour.
struct Vertex {
  float x, y, u, v;
  uint32_t rgba;  // premultiplied, red in the lowest byte
};

/// A run of triangles that share a texture, a blend and a clip rectangle.
struct DrawBatch {
  TextureId texture = 0;
  Blend blend = Blend::Normal;
  bool clipped = false;
  Rect clip;  // design units, in the canvas's top-down space
  uint32_t firstIndex = 0, indexCount = 0;
};

/// What one frame draws: textured triangles in order, batched by texture, blend and clip. The scene writes it; the
/// platform submits it. A piece may join an earlier batch of its kind when nothing drawn since then overlaps it:
/// the picture is the same, and a HUD of texts and icons or a field of effects costs a few draw calls, not one for
/// each change of texture.
///
/// Light needs no blend of its own. With premultiplied colours, a piece whose alpha is zero adds its colour to what
/// is there and leaves the coverage alone, exactly as the additive blend does; so additive pieces are written as
/// normal ones with no alpha, and glows share their batch with the solid pieces of the same picture.
class DrawList {
 public:
  void Clear();
  /// Two triangles; corners in the order top-left, top-right, bottom-right, bottom-left.
  void AddQuad(TextureId texture, Blend blend, const Vec2 (&corners)[4], Rect uv, Color color);
  void AddTriangles(TextureId texture, Blend blend, const Vertex* vertices, size_t vertexCount, const uint32_t* indices,
                    size_t indexCount);
  void PushClip(Rect clip);
  void PopClip();

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const {
    Flatten();
    return indices_;
  }
  const std::vector<DrawBatch>& batches() const {
    Flatten();
    return batches_;
  }
  static uint32_t Pack(Color color);

  /// How many batches back a piece looks for one it may join.
  static constexpr size_t kLookBack = 24;
  /// How many boxes a batch keeps of what it covers: a batch of texts at both ends of the screen is two small
  /// boxes, not one that spans everything between them.
  static constexpr size_t kBoxes = 4;

 private:
  /// A batch while the frame is written: its indices and the boxes its triangles cover.
  struct Open {
    std::vector<uint32_t> indices;
    std::array<Rect, kBoxes> boxes;
    size_t boxCount = 0;
    bool light = true;  // only additive pieces so far: others of them may pass over it
    bool Covers(const Rect& area) const;
    void Add(const Rect& area);
  };
  size_t BatchFor(TextureId texture, bool light, Rect bounds);
  void Flatten() const;
  std::vector<Vertex> vertices_;
  mutable std::vector<uint32_t> indices_;
  mutable std::vector<DrawBatch> batches_;
  std::vector<Open> open_;  // kept between frames, so that a frame allocates nothing once warm
  size_t openCount_ = 0;
  mutable bool flat_ = true;
  std::vector<Rect> clips_;
};

}  // namespace engine
