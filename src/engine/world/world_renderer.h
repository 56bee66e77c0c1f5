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
  /// The canvas for a screen of that many pixels: one side stays at 1280x720 and the other grows to fill the screen,
  /// so that 2400x1080 gives 1600x720 and 1024x768 gives 1280x960.
  static Vec2 CanvasSizeFor(Vec2 pixels);
  /// Holds the canvas at a size of the caller's choosing; until then it follows the screen.
  void SetCanvasSize(Vec2 size) { fixedCanvas_ = size; }
  Vec2 canvasSize() const { return canvasSize_; }
  /// The camera learns the canvas before the step's components run: fight logic reads its aspect, and a step must
  /// come out the same whether or not a frame is drawn after it.
  void EarlyStep(Engine& engine) override;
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
  Camera* FitCamera(Engine& engine);

  Vec2 canvasSize_{1280, 720};
  Vec2 fixedCanvas_;            // none while zero
  std::vector<Entry> entries_;  // kept between frames, so that a steady scene draws without allocating
};

}  // namespace engine
