/*
 * Works out what is left of a timed offer from two clock readings and formats it.
 */
#include "rewards/store/limited_offer.h"

#include <fmt/format.h>
#include <cmath>

namespace skyrend::limited_offer {

double SecondsLeft(engine::Ticks began, engine::Ticks now, double limit) {
  return limit - static_cast<double>(now - began) / static_cast<double>(engine::kTicksPerSecond);
}

bool StillOn(double secondsLeft) { return secondsLeft > 0; }

std::optional<std::string> Label(const std::string& prefix, double secondsLeft) {
  if (secondsLeft < 0) return std::nullopt;
  // 3661.9 s gives 01:01:01; hours don't roll into days, so 172800 s reads 48:00:00.
  const auto whole = static_cast<long long>(std::floor(secondsLeft));
  return fmt::format("{}{:02}:{:02}:{:02}", prefix, whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace skyrend::limited_offer
