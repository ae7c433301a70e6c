#include "tests/support/test_clock.h"

#include <gtest/gtest.h>

namespace mv::test {

// On an invalid date the calling test is marked failed but goes on, and receives 0.0 as the date.
double At(int year, int month, int day, int hour, int minute, int second) {
  const auto date = EncodeOleDate({year, month, day, hour, minute, second, 0});
  EXPECT_TRUE(date.has_value()) << year << "-" << month << "-" << day;
  return date.value_or(0.0);
}

}  // namespace mv::test
