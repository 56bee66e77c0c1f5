#pragma once
#include "engine/core/math.h"

namespace skyrend {

/// The screen's shape, which many screens read to pick their layout.
struct ThisPlatform {
  /// An extra-wide screen: width / height at least 2.1.
  static bool IsIphoneX(engine::Vec2 screen);
  /// A 4:3 screen: height / width, rounded to three places, is 0.75.
  static bool IsTablet(engine::Vec2 screen);
  /// The same for the running game's screen.
  static bool IsIphoneX();
  static bool IsTablet();
};

}  // namespace skyrend
