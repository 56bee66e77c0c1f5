#pragma once
#include <cstdint>

namespace engine {

/// The step clock. Logic steps at a fixed 60 Hz; deltaTime is scaled, unscaledDeltaTime is not.
struct Time {
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr int kMaxCatchUp = 4;

  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // real seconds since start, the background included
  int64_t frameCount = 0;
};

}  // namespace engine
