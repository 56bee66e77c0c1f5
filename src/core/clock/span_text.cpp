/*
 * Splits a signed tick span into clock parts by truncating division and prints them as padded
 * text.
 */
#include "core/clock/span_text.h"

#include <fmt/format.h>

namespace skyrend {

SpanParts SpanParts::Of(engine::Ticks span) {
  constexpr engine::Ticks second = engine::kTicksPerSecond, minute = 60 * second, hour = 60 * minute;
  // 90061 seconds give 1 day, 1 hour, 1 minute, 1 second and 25 whole hours.
  return {span / engine::kTicksPerDay, span / hour % 24, span / minute % 60, span / second % 60, span / hour};
}

std::string PadNumber(int64_t value, int digits) {
  // Negated as unsigned, since the lowest int64_t has no positive counterpart.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return fmt::format("{}{:0{}}", value < 0 ? "-" : "", magnitude, digits);
}

std::string WholeHoursText(engine::Ticks span) {
  const auto parts = SpanParts::Of(span);
  return PadNumber(parts.wholeHours) + ":" + PadNumber(parts.minutes) + ":" + PadNumber(parts.seconds);
}

}  // namespace skyrend
