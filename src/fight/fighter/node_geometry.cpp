/*
 * Converts between node rotations in degrees and direction vectors, and measures between points.
 * Angles are summed up the parent chain, so they hold for nodes at any depth.
 */
#include "fight/fighter/node_geometry.h"

#include <cmath>

#include "engine/scene/node.h"

namespace skyrend {
namespace {
constexpr float kDegrees = 180.f / 3.14159265f;
}

float WorldAngle(const engine::Node& node) {
  float degrees = 0;
  for (const engine::Node* n = &node; n; n = n->parent()) degrees += n->rotation;
  return degrees;
}

engine::Vec2 AxisAt(float degrees) {
  float radians = degrees / kDegrees;
  return {std::cos(radians), std::sin(radians)};
}

void PointRight(engine::Node& node, engine::Vec2 direction) {
  if (direction == engine::Vec2{}) return;
  // The parents' turn is taken off because rotation is local: direction (0, 1) under a parent
  // turned by 30 gives 90 - 30 = 60.
  float parentTurn = node.parent() ? WorldAngle(*node.parent()) : 0.f;
  node.rotation = std::atan2(direction.y, direction.x) * kDegrees - parentTurn;
}

engine::Vec2 UnitBetween(engine::Vec2 from, engine::Vec2 to) {
  engine::Vec2 d = to - from;
  float length = d.Length();
  return length < 0.00001f ? engine::Vec2{} : d / length;
}

float Distance(engine::Vec2 a, engine::Vec2 b) { return (b - a).Length(); }

}  // namespace skyrend
