#include "fight/hud/banner_pop.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {

namespace {

// Out-back easing: past the mark by a little, then back onto it.
float Land(float t) {
  constexpr float k = 1.70158f;
  float u = t - 1;
  return 1 + (k + 1) * u * u * u + k * u * u;
}

}  // namespace

void BannerPop::OnEnable() {
  age_ = 0;
  node().scale = {kFrom, kFrom};
}

void BannerPop::Update() {
  if (age_ >= kSeconds) return;
  age_ = std::min(age_ + engine().time().unscaledDeltaTime, kSeconds);
  float s = kFrom + (1 - kFrom) * Land(age_ / kSeconds);
  node().scale = {s, s};
}

}  // namespace skyrend
