#include "fight/skills/skill_look.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/node.h"

namespace skyrend {
namespace {

// Throbs a little under twice a second: fast enough to read as energy, slow enough not to flicker.
constexpr float kPulseRadiansPerSecond = 11;

}  // namespace

void SkillLook::OnEnable() {
  age_ = 0;
  Pose();
}

void SkillLook::Update() {
  age_ += engine().time().deltaTime;
  Pose();
}

void SkillLook::Pose() {
  float swell = motion.grow > 0 ? std::min(age_ / motion.grow, 1.f) : 1.f;
  float size = motion.size * swell * (1 + motion.pulse * std::sin(age_ * kPulseRadiansPerSecond));
  node().scale = {size, size};
  node().rotation = motion.spin * age_;
}

}  // namespace skyrend
