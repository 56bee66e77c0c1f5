#include "fight/effects/ghost_effect.h"

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"

namespace skyrend {

void GhostEffect::Awake() {
  if (!skeletonGhost) skeletonGhost = node().GetInChildren<engine::SkeletonAnimation>(true);
}

void GhostEffect::RunGhostFx(engine::Color) {
  if (skeletonGhost) skeletonGhost->SetAfterImage(true);
}

void GhostEffect::StopGhostFx() {
  if (skeletonGhost) skeletonGhost->SetAfterImage(false);
}

}  // namespace skyrend
