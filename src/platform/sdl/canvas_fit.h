#pragma once
#include "engine/core/math.h"

namespace engine {

/// How the 1280x720 design canvas lies on a drawable of some pixel size: one side stays at its design size and the
/// other grows, so that every landscape shape is filled edge to edge (2400x1080 pixels give a 1600x720 canvas,
/// 1024x768 gives 1280x960).
struct CanvasFit {
  Vec2 canvas;          // design units
  float pixelsPerUnit;  // the same both ways: nothing is stretched
  Affine designToPixel;
  Affine pixelToDesign;
};

CanvasFit FitCanvas(Vec2 pixels, Vec2 design = {1280, 720});

}  // namespace engine
