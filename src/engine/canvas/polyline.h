#pragma once
#include <vector>

#include "engine/canvas/graphic.h"

namespace engine {

/// A line of some width through points given in the node's own space (from its pivot), for paths on maps. Corners
/// are mitred, and cut short where they would grow past twice the width.
class Polyline final : public Graphic {
 public:
  std::vector<Vec2> points;
  float width = 8;
  bool closed = false;

  Polyline() { raycastTarget = false; }
  void Draw(CanvasDraw& draw) override;

 private:
  Vec2 Offset(size_t i) const;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
