#pragma once
#include "engine/core/math.h"

namespace engine {
class Node;
}

namespace skyrend {

/// A node's turn in the world in degrees, its parents' included; mirroring by scale leaves the axes alone.
float WorldAngle(const engine::Node& node);
/// The unit vector at `degrees`.
engine::Vec2 AxisAt(float degrees);
/// The node's own x axis in the world, whatever its scale.
inline engine::Vec2 RightOf(const engine::Node& node);
inline engine::Vec2 UpOf(const engine::Node& node);
/// Turns the node so that its x axis points along `direction`; a zero direction leaves it alone.
void PointRight(engine::Node& node, engine::Vec2 direction);
/// The unit vector from one point to another; zero when they coincide.
engine::Vec2 UnitBetween(engine::Vec2 from, engine::Vec2 to);
float Distance(engine::Vec2 a, engine::Vec2 b);

inline engine::Vec2 RightOf(const engine::Node& node) { return AxisAt(WorldAngle(node)); }
inline engine::Vec2 UpOf(const engine::Node& node) { return AxisAt(WorldAngle(node) + 90); }

}  // namespace skyrend
