#pragma once
#include <optional>
#include <string>

#include "engine/time/clock.h"

namespace skyrend::limited_offer {

/// How long the first packs stay on offer, counted from the moment the save was made.
inline constexpr double kStarterPackSeconds = 86400;
inline constexpr double kPoorComboSeconds = 172800;

/// Seconds left of an offer that began at `began` and lasts `limit` seconds; below zero once it has run out.
double SecondsLeft(engine::Ticks began, engine::Ticks now, double limit);

/// An offer shown only while it runs: at its opening, one whose time is up is not shown at all.
bool StillOn(double secondsLeft);

/// The countdown's label: the prefix and the whole seconds left as hours, minutes and seconds ("47:59:59"); none
/// once the time left is below zero.
std::optional<std::string> Label(const std::string& prefix, double secondsLeft);

}  // namespace skyrend::limited_offer
