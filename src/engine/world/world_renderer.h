#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/engine.h"

namespace engine {

class Camera;
class Node;
class Renderer;

/// Draws the world of the loaded scenes through the first active camera, back to front, into the frame before the
/// canvas draws over it. Add it to the engine ahead of the canvas system.
class WorldRenderer : public System {
 public:
  /// The canvas's present size in design units; it grows one side beyond 1280x720 to fill the screen.
  void SetCanvasSize(Vec2 size) { canvasSize_ = size; }
  Vec2 canvasSize() const { return canvasSize_; }
  void Draw(Engine& engine, DrawList& list) override;

  /// The renderers in the order the last frame drew them.
  std::vector<const Renderer*> LastDrawOrder() const;

 private:
  struct Entry {
    int layer, order;
    uint32_t treeIndex;
    Renderer* renderer;
  };
  void Collect(Node& node);

  Vec2 canvasSize_{1280, 720};
  std::vector<Entry> entries_;  // kept between frames, so that a steady scene draws without allocating
};

}  // namespace engine
