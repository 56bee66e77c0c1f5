#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class SkeletonAnimation;
}

namespace skyrend {

/// The after-image trail behind a fighter's fast moves, switched on its figure.
class GhostEffect : public engine::Component {
 public:
  engine::SkeletonAnimation* skeletonGhost = nullptr;
  /// The trail on; every hero's trail has the same colour, whatever is asked.
  void RunGhostFx(engine::Color color = {});
  void StopGhostFx();
  void SetSprSortingOrder(int order) { (void)order; }

 protected:
  void Awake() override;
};

}  // namespace skyrend
