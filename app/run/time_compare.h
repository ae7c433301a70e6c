#pragma once
// Comparing file time stamps (OLE dates, in days) the way a run does: with the
// program's time tolerance and, when asked, an allowance of one hour for file
// systems that shift stored times when summer time begins or ends.

#include "common/program_options.h"

namespace mv {

inline constexpr double kMsPerDay = 86'400'000.0;
// Absolute differences from 3598 s to 3602 s (inclusive) lie in the hour window.
inline constexpr double kHourWindowLowDays = 0.04164351851851852;
inline constexpr double kHourWindowHighDays = 0.04168981481481481;

enum class SummerWinterShift { Compare, Ignore };

struct TimeRules {
  double toleranceDays = 2000.0 / kMsPerDay;
  SummerWinterShift summerWinter = SummerWinterShift::Ignore;
};

// The rules of the options "TimeDifference" (milliseconds) and "IgnoreSummerWinter".
TimeRules TimeRulesFrom(const TProgramOptions& options);

// True when |difference| lies within 3598..3602 seconds.
bool InHourWindow(double differenceDays);

// -1 when `a` is earlier than `b`, 1 when later, 0 when the two count as equal:
// the difference is at most the tolerance, lies in the hour window (when the
// shift is ignored), or is below one millisecond.
int MyCompareDateTime(double a, double b, const TimeRules& rules);

// The signed difference (other side - source side) in days that the criteria
// test; 0 when the shift is ignored and the difference lies in the hour window.
double SignedTimeDiff(double otherDate, double sourceDate, const TimeRules& rules);

}  // namespace mv
