#pragma once
#include "engine/scene/component.h"

namespace skyrend {

/// A big call (FIGHT!, K.O., the result) lands rather than appears: each time it is shown it drops from a larger
/// size onto its own with a small overshoot. It runs on real time, so a slowed fight does not drag it out.
class BannerPop : public engine::Component {
 public:
  static constexpr float kSeconds = 0.22f, kFrom = 1.8f;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float age_ = kSeconds;
};

}  // namespace skyrend
