/*
 * Converts between ticks and calendar fields in integer arithmetic. Both directions count years
 * from 1 March, so that the leap day comes last, and work in eras of 400 years, or 146097 days.
 * The constants 719468 and 719162 shift between that count, which starts at 0000-03-01, and days
 * since 0001-01-01.
 */
#include "engine/time/clock.h"

namespace engine {
namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian), after Howard Hinnant's algorithm.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // For 1 January the month index is 1 + 9 = 10, and (1530 + 2) / 5 gives day 306 counted from 1
  // March.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;  // 719162: days from 0001-01-01 to 1970-01-01
}

}  // namespace

DateTime DateTime::FromTicks(Ticks ticks) {
  int64_t days = ticks / kTicksPerDay;
  Ticks rest = ticks % kTicksPerDay;
  int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out first, or the last day of a leap year would fall into the next: day
  // 1460 gives 1459 / 365 = 3, not 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (t.month <= 2));
  t.hour = static_cast<int>(rest / (3600 * kTicksPerSecond));
  t.minute = static_cast<int>(rest / (60 * kTicksPerSecond) % 60);
  t.second = static_cast<int>(rest / kTicksPerSecond % 60);
  t.millisecond = static_cast<int>(rest / kTicksPerMillisecond % 1000);
  return t;
}

Ticks DateTime::ToTicks() const {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kTicksPerDay +
         ((hour * 60 + minute) * 60 + second) * kTicksPerSecond + millisecond * kTicksPerMillisecond;
}

// Day 0, 0001-01-01, is a Monday, hence the 1 added.
int DateTime::DayOfWeek(Ticks ticks) { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }

}  // namespace engine
