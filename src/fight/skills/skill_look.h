#pragma once
#include "engine/scene/component.h"

namespace skyrend {

/// A skill's picture in motion while the skill plays: it swells in from nothing, then spins and throbs. It sits on
/// the picture's own node, so where the skill stands and which way it faces stay the skill's business; a pooled
/// skill starts its motion over each time it wakes.
class SkillLook final : public engine::Component {
 public:
  struct Motion {
    float size = 1;      // the picture's scale once grown
    float spin = 0;      // degrees a second, counter-clockwise
    float pulse = 0;     // the share of its size it throbs by
    float grow = 0.12f;  // seconds from nothing to full size
  };
  Motion motion;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Pose();
  float age_ = 0;
};

}  // namespace skyrend
