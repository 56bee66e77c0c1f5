#include "fight/effects/ghost_effect.h"

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_animation.h"

namespace skyrend {

void GhostEffect::Awake() {
  if (!skeletonGhost) skeletonGhost = node().GetInChildren<engine::SkeletonAnimation>(true);
}

namespace {

// Every hero leaves the same trail: pale ki-blue copies that glow a little and are gone within a quarter second.
constexpr engine::AfterImageStyle kTrail{.interval = 0.04f,
                                         .lifetime = 0.22f,
                                         .tint = engine::Color::Hex(0x7fdcff, 0.55f),
                                         .blend = engine::Blend::Additive};

}  // namespace

void GhostEffect::RunGhostFx(engine::Color) {
  if (skeletonGhost) skeletonGhost->SetAfterImage(true, kTrail);
}

void GhostEffect::StopGhostFx() {
  if (skeletonGhost) skeletonGhost->SetAfterImage(false);
}

}  // namespace skyrend
