#pragma once
#include "engine/core/random.h"
#include "engine/time/clock.h"

namespace skyrend {

/// The device's local date and time, for the daily texts and the time-limited offers.
class DateTimeHelper {
 public:
  static engine::Ticks GetTimeNow(engine::ClockPort& clock) { return clock.LocalNow(); }
  static engine::DateTime GetTimeNow(engine::Ticks ticks) { return engine::DateTime::FromTicks(ticks); }
  /// Whole seconds left until 23:59:59.999 of today.
  static int TimeEndOfDay(engine::ClockPort& clock);
};

/// A random wait in frames, drawn afresh on every read.
struct DelayAction {
  int minFrame = 0;
  int maxFrame = 0;
  int delay(engine::Random& random) const { return random.Range(minFrame, maxFrame); }
};

}  // namespace skyrend
