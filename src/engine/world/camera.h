#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The orthographic eye on the world: it looks at its node's world position, and `orthographicSize` world units lie
/// between the middle of the view and its top edge. The width follows the canvas's shape, so a wider screen sees
/// more of the arena and never a squashed one.
class Camera : public Component {
 public:
  float orthographicSize = 5;
  /// The canvas the world is drawn into, in design units. The world renderer keeps it up to date.
  Vec2 canvasSize{1280, 720};

  float aspect() const { return canvasSize.x / canvasSize.y; }
  /// Canvas design units per world unit.
  float Zoom() const;
  Vec2 WorldToCanvas(Vec2 world) const;
  Vec2 CanvasToWorld(Vec2 canvas) const;
  /// What the camera sees, in world units (x, y: the lower left corner).
  Rect ViewRect() const;
};

}  // namespace engine
