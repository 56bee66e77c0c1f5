#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A collider's shape as it stands in the world this moment: a turned box or a circle.
struct WorldShape {
  bool circle = false;
  Vec2 center;
  Vec2 halfSize;     // a box's
  float angle = 0;   // a box's, radians
  float radius = 0;  // a circle's
};

/// A shape that the shape queries can find, on a node whose `layer` and `tag` say what it is. It follows its node's
/// position, rotation and scale; only active, enabled colliders are found.
class Collider : public Component {
 public:
  Vec2 offset;  // from the node, in its own units
  virtual WorldShape Shape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// A box of `size` around the offset.
class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};
  WorldShape Shape() const override;
};

/// A circle of `radius` around the offset; under an uneven scale it takes the larger.
class CircleCollider : public Collider {
 public:
  float radius = 0.5f;
  WorldShape Shape() const override;
};

}  // namespace engine
