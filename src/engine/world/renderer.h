#pragma once
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Something drawn into the world: each frame the world's renderer draws every active one, lowest sorting layer
/// first and, within a layer, lowest order first. `worldToCanvas` maps y-up world units to the canvas.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Draw(DrawList& list, const Affine& worldToCanvas) = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
};

}  // namespace engine
