#pragma once
#include <string>

#include "engine/time/clock.h"

namespace skyrend {

/// The parts of a time span, each negative when the span is.
struct SpanParts {
  int64_t days, hours, minutes, seconds, wholeHours;
  static SpanParts Of(engine::Ticks span);
};

/// A number with at least `digits` digits, and a leading "-" when negative.
std::string PadNumber(int64_t value, int digits = 2);
/// "HH:MM:SS" with the whole hours of the span, so a full day shows 24.
std::string WholeHoursText(engine::Ticks span);

}  // namespace skyrend
