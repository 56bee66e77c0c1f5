#pragma once
#include <cstdint>

namespace engine {

/// 100-nanosecond ticks since 0001-01-01 00:00, in the device's local time and without a zone: the game's dates.
using Ticks = int64_t;
constexpr Ticks kTicksPerSecond = 10'000'000;
constexpr Ticks kTicksPerMillisecond = 10'000;
constexpr Ticks kTicksPerDay = 86'400 * kTicksPerSecond;

/// Where time comes from. The platform reads the device; tests and playtest run a simulated one.
class ClockPort {
 public:
  virtual ~ClockPort() = default;
  /// The device's local date and time now.
  virtual Ticks LocalNow() = 0;
  /// Seconds on a steady clock that never jumps; the frame loop measures with it.
  virtual double SteadySeconds() = 0;
  /// The device's local time minus its UTC time: what a stored date gives as its offset.
  virtual Ticks ZoneOffset() { return 0; }
};

/// A clock that moves only when told to.
class ManualClock final : public ClockPort {
 public:
  explicit ManualClock(Ticks start) : now_(start) {}
  Ticks LocalNow() override { return now_ + static_cast<Ticks>(steady_ * kTicksPerSecond); }
  double SteadySeconds() override { return steady_; }
  void Advance(double seconds) { steady_ += seconds; }
  /// The device's clock is set, without time passing (the player changed the date).
  void SetLocal(Ticks now) { now_ = now - static_cast<Ticks>(steady_ * kTicksPerSecond); }
  Ticks ZoneOffset() override { return zone; }

  Ticks zone = 0;

 private:
  Ticks now_;
  double steady_ = 0;
};

/// Civil date helpers over ticks.
struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  static DateTime FromTicks(Ticks ticks);
  Ticks ToTicks() const;
  /// 0 is Sunday.
  static int DayOfWeek(Ticks ticks);
};

}  // namespace engine
