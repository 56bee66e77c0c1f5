/*
 * Classifies a screen by the ratio of its sides; the overloads without arguments use the running
 * engine's pixel size.
 */
#include "core/platform/this_platform.h"

#include <cmath>

#include "engine/engine.h"

namespace skyrend {

bool ThisPlatform::IsIphoneX(engine::Vec2 screen) { return screen.x / screen.y >= 2.1f; }

bool ThisPlatform::IsTablet(engine::Vec2 screen) {
  double ratio = static_cast<double>(screen.y / screen.x);
  // The rounding admits near misses: 1366 x 1024 gives 0.7496, which becomes 0.75.
  return std::nearbyint(ratio * 1000.0) / 1000.0 == 0.75;  // nearbyint rounds ties to even
}

bool ThisPlatform::IsIphoneX() { return IsIphoneX(engine::Engine::Current().render().PixelSize()); }
bool ThisPlatform::IsTablet() { return IsTablet(engine::Engine::Current().render().PixelSize()); }

}  // namespace skyrend
