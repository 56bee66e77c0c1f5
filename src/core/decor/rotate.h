#pragma once
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace skyrend {

/// Turns its node about the vertical axis at 100 degrees a second of game time. Seen from the side, that is a
/// horizontal squash through the flat face and back, like a coin spinning.
class Rotate final : public engine::Component {
 public:
  struct Euler {
    float x = 0, y = 0, z = 0;
  } angle;

 protected:
  void Awake() override {
    angle.z = node().rotation;
    baseWidth_ = node().scale.x;
  }
  void Update() override {
    angle.y += engine().time().deltaTime * 100.f;
    node().rotation = angle.z;
    node().scale.x = baseWidth_ * std::cos(angle.y * 3.14159265f / 180.f);
  }

 private:
  float baseWidth_ = 1;
};

}  // namespace skyrend
