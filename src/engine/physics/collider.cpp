#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// A node's world scale and turn, read off its matrix. A parent's shear, which nothing in the game makes, is lost.
struct Placement {
  Vec2 scale;
  float angle;
};

Placement PlacementOf(const Affine& m) {
  return {{std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)}, std::atan2(m.b, m.a)};
}

}  // namespace

void Collider::OnEnable() { Physics::Of(engine()).Add(*this); }

void Collider::OnDisable() { Physics::Of(engine()).Remove(*this); }

WorldShape BoxCollider::Shape() const {
  Affine matrix = node().WorldMatrix();
  Placement placed = PlacementOf(matrix);
  return {.circle = false,
          .center = matrix.Apply(offset),
          .halfSize = {std::abs(size.x) * placed.scale.x / 2, std::abs(size.y) * placed.scale.y / 2},
          .angle = placed.angle};
}

WorldShape CircleCollider::Shape() const {
  Affine matrix = node().WorldMatrix();
  Placement placed = PlacementOf(matrix);
  return {.circle = true,
          .center = matrix.Apply(offset),
          .radius = std::abs(radius) * std::max(placed.scale.x, placed.scale.y)};
}

}  // namespace engine
