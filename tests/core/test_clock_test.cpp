// The tests' clock: many suites count ticks, message rounds and dates through
// it, so each of its ways of letting time pass is pinned down here.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

// Dates are counted in days, so one second is 1/86400 of a day; sleeping 1,000 ms moves the date
// by this much.
constexpr double kOneSecond = 1.0 / (24 * 60 * 60);

// Standing still, the tick moves only by a sleep: 1000 becomes 2000. Stepping from 50 by 10, the
// reads give 60, 70 and 80, and the next read after the sleep gives 80 + 1000 + 10 = 1090. The
// SteppingTicks case also steps after the sleep (300 + 1000 + 100 = 1400) but leaves the date
// where it was.
TEST(TestClockTime, PassesAsItsOptionsSay) {
  const double start = At(2026, 12, 13, 12, 0, 0);
  const struct {
    const char* name;
    TestClockOptions options;
    std::vector<std::uint64_t> ticksRead;  // three reads in a row
    std::uint64_t tickAfterSleep;          // the next read after sleeping 1,000 ms
    double dateAfterSleep;
  } cases[] = {
      {"standing still", {.date = start, .tickMs = 1000}, {1000, 1000, 1000}, 2000, start + kOneSecond},
      {"stepping", SteppingTicks(start), {100, 200, 300}, 1400, start},
      {"stepping from a tick", {.date = start, .tickMs = 50, .tickStepMs = 10}, {60, 70, 80}, 1090,
       start + kOneSecond},
  };
  for (const auto& c : cases) {
    TestClock clock(c.options);
    std::vector<std::uint64_t> ticks;
    for (int n = 0; n < 3; ++n) ticks.push_back(clock.TickMs());
    EXPECT_EQ(ticks, c.ticksRead) << c.name;
    EXPECT_EQ(clock.Now(), start) << c.name << ": reading the tick leaves the date";
    clock.SleepMs(1000);
    EXPECT_EQ(clock.TickMs(), c.tickAfterSleep) << c.name;
    EXPECT_DOUBLE_EQ(clock.Now(), c.dateAfterSleep) << c.name;
  }
}

// A default clock starts at date 0 and tick 0. AdvanceTick and SetDate each move only their own
// value.
TEST(TestClockTime, MovesOnlyWhenTheTestSays) {
  TestClock clock;
  EXPECT_EQ(clock.Now(), 0.0);
  EXPECT_EQ(clock.TickMs(), 0u);
  clock.AdvanceTick(75);
  EXPECT_EQ(clock.TickMs(), 75u);
  clock.SetDate(At(2027, 1, 5, 8, 9));
  EXPECT_EQ(clock.Now(), At(2027, 1, 5, 8, 9));
  EXPECT_EQ(clock.TickMs(), 75u) << "setting the date leaves the tick";
}

TEST(TestClockTime, ADateSourceOutranksTheStoredDate) {
  // Static because the captureless lambda below cannot refer to a local variable.
  static double source;
  source = At(2026, 3, 4, 10, 0);
  TestClock clock({.date = At(2020, 1, 1), .dateSource = [] { return source; }});
  EXPECT_EQ(clock.Now(), At(2026, 3, 4, 10, 0));
  source = At(2026, 3, 4, 10, 1);
  EXPECT_EQ(clock.Now(), At(2026, 3, 4, 10, 1)) << "asked afresh at every read";
  clock.SetDate(At(2021, 1, 1));
  EXPECT_EQ(clock.Now(), At(2026, 3, 4, 10, 1));
}

}  // namespace
}  // namespace mv::test
