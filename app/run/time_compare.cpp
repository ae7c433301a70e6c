/*
 * Turns the program options into time rules and applies them: a difference counts as none when it
 * is within the tolerance or under one millisecond, or, when the summer-time shift is ignored,
 * when it lies in the hour window.
 */
#include "app/run/time_compare.h"

#include <cmath>

namespace mv {

namespace {
constexpr double kOneMsDays = 1.0 / kMsPerDay;
}

TimeRules TimeRulesFrom(const TProgramOptions& options) {
  return TimeRules{options.TimeDifference / kMsPerDay,
                   options.IgnoreSummerWinter ? SummerWinterShift::Ignore : SummerWinterShift::Compare};
}

bool InHourWindow(double differenceDays) {
  const double d = std::fabs(differenceDays);
  return d >= kHourWindowLowDays && d <= kHourWindowHighDays;
}

int MyCompareDateTime(double a, double b, const TimeRules& rules) {
  const double d = std::fabs(a - b);
  // For example, with the default 2000 ms tolerance, stamps 1.5 s apart compare as equal.
  if (d <= rules.toleranceDays || d < kOneMsDays) return 0;
  if (rules.summerWinter == SummerWinterShift::Ignore && InHourWindow(d)) return 0;
  return a < b ? -1 : 1;
}

double SignedTimeDiff(double otherDate, double sourceDate, const TimeRules& rules) {
  const double diff = otherDate - sourceDate;
  // No tolerance applies here; only the hour window is zeroed.
  if (rules.summerWinter == SummerWinterShift::Ignore && InHourWindow(diff)) return 0.0;
  return diff;
}

}  // namespace mv
