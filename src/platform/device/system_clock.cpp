/*
 * Gives the game local wall time in ticks and, apart from it, a monotonic count of seconds for
 * measuring spans.
 */
#include "platform/device/system_clock.h"

#include <chrono>
#include <ctime>

namespace engine {

Ticks SystemClock::LocalNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(sinceSecond).count();
  DateTime date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 0};
  // The calendar fields hold whole seconds; the rest is added at ten ticks a microsecond, so
  // 250000 microseconds add 2500000.
  return date.ToTicks() + static_cast<Ticks>(micros) * 10;
}

double SystemClock::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
