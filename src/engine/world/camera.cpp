/*
 * Converts between world units, where y grows upwards, and canvas units, where it grows downwards,
 * with the node's world position at the canvas's middle.
 */
#include "engine/world/camera.h"

#include "engine/scene/node.h"

namespace engine {

// A canvas 720 high at size 5 gives 72 units per world unit. The floor prevents division by zero.
float Camera::Zoom() const { return canvasSize.y / (2 * std::max(orthographicSize, 1e-4f)); }

Vec2 Camera::WorldToCanvas(Vec2 world) const {
  Vec2 eye = node().WorldPosition();
  float zoom = Zoom();
  return {canvasSize.x / 2 + (world.x - eye.x) * zoom, canvasSize.y / 2 - (world.y - eye.y) * zoom};
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
  Vec2 eye = node().WorldPosition();
  float zoom = Zoom();
  return {eye.x + (canvas.x - canvasSize.x / 2) / zoom, eye.y - (canvas.y - canvasSize.y / 2) / zoom};
}

// Uses the same floor as Zoom, so the rectangle and the conversions agree.
Rect Camera::ViewRect() const {
  float halfHeight = std::max(orthographicSize, 1e-4f), halfWidth = halfHeight * aspect();
  Vec2 eye = node().WorldPosition();
  return {eye.x - halfWidth, eye.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

}  // namespace engine
