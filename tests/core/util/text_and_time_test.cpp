/*
 * Tests letter casing, accented letters included, and the seconds left in a day, read from a
 * manual clock so that the real time plays no part.
 */
#include <gtest/gtest.h>

#include "core/util/date_time_helper.h"
#include "core/util/string_extensions.h"

namespace skyrend {
namespace {

TEST(StringExtensions, Casing) {
  EXPECT_EQ(StringExtensions::FirstCharToUpper("hello wORLD"), "Hello wORLD");
  EXPECT_EQ(StringExtensions::FirstCharToUpper("élan"), "Élan");
  EXPECT_THROW(StringExtensions::FirstCharToUpper(""), std::invalid_argument);
  EXPECT_EQ(StringExtensions::ToTitleCase("HELLO WORLD"), "Hello World");
  EXPECT_EQ(StringExtensions::ToTitleCase("AÇÃO rápida-já don't"), "Ação Rápida-Já Don't");
}

TEST(DateTimeHelper, SecondsToTheEndOfTheDayAreWhole) {
  engine::ManualClock clock(engine::DateTime{2026, 3, 4, 23, 59, 0}.ToTicks());
  // The next midnight is not counted: 23:59:00 leaves 59, not 60, and 00:00:00 leaves 86399.
  EXPECT_EQ(DateTimeHelper::TimeEndOfDay(clock), 59);
  clock.SetLocal(engine::DateTime{2026, 3, 4, 0, 0, 0}.ToTicks());
  EXPECT_EQ(DateTimeHelper::TimeEndOfDay(clock), 86399);
}

}  // namespace
}  // namespace skyrend
