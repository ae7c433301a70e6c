/*
 * Checks the date comparison that decides whether two file time stamps count as equal, older or
 * newer. Times are day counts held as doubles. TimeRules carries a tolerance in days and says
 * whether a shift of about one hour between two stamps is ignored. MyCompareDateTime returns -1, 0
 * or 1, InHourWindow tests a difference against the hour window, and SignedTimeDiff returns the
 * difference with that shift dropped.
 */
#include <gtest/gtest.h>

#include "app/run/time_compare.h"

namespace mv::test {
namespace {

constexpr double kDay = 86400.0;
constexpr double kBase = 46000.5;  // a file time stamp of our years
// Two seconds as days: 2000 ms divided by the milliseconds per day. The "AndHour" rules differ
// only in that they ignore the one-hour shift.
constexpr TimeRules kTwoSeconds{2000.0 / kMsPerDay, SummerWinterShift::Compare};
constexpr TimeRules kTwoSecondsAndHour{2000.0 / kMsPerDay, SummerWinterShift::Ignore};
constexpr TimeRules kExact{0.0, SummerWinterShift::Compare};
constexpr TimeRules kExactAndHour{0.0, SummerWinterShift::Ignore};

TEST(TimeCompare, RulesComeFromTheProgramOptions) {
  TProgramOptions options;
  options.TimeDifference = 5000;
  options.IgnoreSummerWinter = false;
  const TimeRules rules = TimeRulesFrom(options);
  // TimeDifference is read as milliseconds, so 5000 ms becomes 5 / 86400 of a day.
  EXPECT_DOUBLE_EQ(rules.toleranceDays, 5.0 / kDay);
  EXPECT_EQ(rules.summerWinter, SummerWinterShift::Compare);
  options.IgnoreSummerWinter = true;
  EXPECT_EQ(TimeRulesFrom(options).summerWinter, SummerWinterShift::Ignore);
}

TEST(TimeCompare, MyCompareDateTimeWithToleranceAndHourWindow) {
  struct Case {
    double a, b;
    TimeRules rules;
    int expected;
    const char* what;
  };
  // Exact edges, such as the tolerance itself or the window bounds, are set against 0.0, where the
  // difference stays exact; near kBase the sum would round. With the hour window on, two stamps
  // are equal only if the whole difference lies in 3598..3602 s. The two-second tolerance does not
  // widen that window, so 3603 s and 3596 s still differ. A gap below one millisecond is equal
  // even with zero tolerance, and -1.0 marks a missing stamp, which sorts before any present one.
  const Case cases[] = {
      {kBase, kBase, kTwoSeconds, 0, "same time"},
      {2.0 / kDay, 0.0, kTwoSeconds, 0, "exactly the tolerance"},
      {kBase + 1.999 / kDay, kBase, kTwoSeconds, 0, "just inside the tolerance"},
      {kBase + 2.001 / kDay, kBase, kTwoSeconds, 1, "just outside the tolerance"},
      {kBase, kBase + 2.001 / kDay, kTwoSeconds, -1, "earlier, outside the tolerance"},
      {kBase + 0.0009 / kDay, kBase, kExact, 0, "below a millisecond without tolerance"},
      {kBase + 0.0009 / kDay, kBase, kExactAndHour, 0, "below a millisecond, hour window on"},
      {kBase + 0.002 / kDay, kBase, kExact, 1, "two milliseconds without tolerance"},
      {kBase + 3601 / kDay, kBase, kTwoSecondsAndHour, 0, "one hour later, window on"},
      {kBase - 3601 / kDay, kBase, kTwoSecondsAndHour, 0, "one hour earlier, window on"},
      {kBase + 3601 / kDay, kBase, kTwoSeconds, 1, "one hour later, window off"},
      {kBase - 3601 / kDay, kBase, kTwoSeconds, -1, "one hour earlier, window off"},
      {3598 / kDay, 0.0, kExactAndHour, 0, "lower edge of the window"},
      {3602 / kDay, 0.0, kExactAndHour, 0, "upper edge of the window"},
      {kBase + 3598.001 / kDay, kBase, kExactAndHour, 0, "inside the lower edge"},
      {kBase + 3601.999 / kDay, kBase, kExactAndHour, 0, "inside the upper edge"},
      {kBase + 3597.99 / kDay, kBase, kExactAndHour, 1, "below the window"},
      {kBase + 3602.01 / kDay, kBase, kExactAndHour, 1, "above the window"},
      {kBase + 3603 / kDay, kBase, kTwoSecondsAndHour, 1, "3603 s, window on"},
      {kBase + 3596 / kDay, kBase, kTwoSecondsAndHour, 1, "3596 s, window on"},
      {-1.0, kBase, kTwoSecondsAndHour, -1, "absent side is earliest"},
      {kBase, -1.0, kTwoSeconds, 1, "present side against an absent one"},
  };
  for (const Case& c : cases) EXPECT_EQ(MyCompareDateTime(c.a, c.b, c.rules), c.expected) << c.what;
}

TEST(TimeCompare, TheHourWindowIsTheClosedRangeFrom3598To3602Seconds) {
  // These are exact double comparisons, so the bounds must be computed as these same divisions.
  EXPECT_EQ(kHourWindowLowDays, 3598 / kDay);
  EXPECT_EQ(kHourWindowHighDays, 3602 / kDay);
  struct Case {
    double seconds;
    bool inside;
  };
  // The sign of the difference does not matter, since -3601 lies inside, and both ends of the
  // window are closed.
  const Case cases[] = {{3597.9, false}, {3598, true}, {3600, true}, {-3601, true}, {3602, true}, {3602.1, false},
                        {0, false},      {7200, false}};
  for (const Case& c : cases) EXPECT_EQ(InHourWindow(c.seconds / kDay), c.inside) << c.seconds;
}

TEST(TimeCompare, SignedDifferenceDropsOnlyTheHourShift) {
  struct Case {
    double otherSeconds;  // other side relative to the source
    TimeRules rules;
    double expectedSeconds;
  };
  const Case cases[] = {
      {3601, kTwoSecondsAndHour, 0},       {-3601, kTwoSecondsAndHour, 0},     {3601, kTwoSeconds, 3601},
      {-3601, kTwoSeconds, -3601},         {3603, kTwoSecondsAndHour, 3603},   {1, kTwoSecondsAndHour, 1},
      {-7200, kTwoSecondsAndHour, -7200},
  };
  // With the window on, a difference inside it becomes 0. Outside it (3603 s, -7200 s), or with
  // the window off, the plain signed difference comes back. Results are checked in seconds to
  // within one millisecond.
  for (const Case& c : cases) {
    EXPECT_NEAR(SignedTimeDiff(kBase + c.otherSeconds / kDay, kBase, c.rules) * kDay, c.expectedSeconds, 1e-3)
        << c.otherSeconds;
  }
}

}  // namespace
}  // namespace mv::test
