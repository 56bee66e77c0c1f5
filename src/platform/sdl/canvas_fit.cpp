#include "platform/sdl/canvas_fit.h"

#include <algorithm>

namespace engine {

CanvasFit FitCanvas(Vec2 pixels, Vec2 design) {
  // A minimised window reports nothing; keep a usable mapping rather than divide by zero.
  if (pixels.x < 1 || pixels.y < 1) pixels = design;
  float scale = std::min(pixels.x / design.x, pixels.y / design.y);
  CanvasFit fit{pixels / scale, scale, {scale, 0, 0, scale, 0, 0}, {}};
  fit.pixelToDesign = fit.designToPixel.Inverse();
  return fit;
}

}  // namespace engine
