/*
 * Turns the local clock's ticks into the whole seconds left today; at 23:59:58.500 that is 1.
 */
#include "core/util/date_time_helper.h"

namespace skyrend {

int DateTimeHelper::TimeEndOfDay(engine::ClockPort& clock) {
  engine::Ticks now = clock.LocalNow();
  engine::Ticks midnight = now - now % engine::kTicksPerDay;
  engine::Ticks endOfDay = midnight + engine::kTicksPerDay - engine::kTicksPerMillisecond;
  return static_cast<int>((endOfDay - now) / engine::kTicksPerSecond);
}

}  // namespace skyrend
