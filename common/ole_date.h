#pragma once
// OLE Automation dates: a double counting days since 30 December 1899, the
// fraction being the local time of day. For dates before the epoch the integer
// part counts backwards while the fraction still counts forwards from midnight
// (-1.25 is 29 December 1899, 06:00).

#include <optional>

namespace mv {

struct DateTimeParts {
  int year = 1899;
  int month = 12;  // 1..12
  int day = 30;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  bool operator==(const DateTimeParts&) const = default;
};

inline constexpr double kMinutesPerDay = 24.0 * 60.0;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Nothing when a part is out of range (month 13, 31 April, hour 24, ...).
std::optional<double> EncodeOleDate(const DateTimeParts& parts);
// Rounds to the nearest millisecond, so 0.99999999 days is the next midnight.
DateTimeParts DecodeOleDate(double date);

// The date part alone (midnight of the same day).
double DateOnly(double date);
int DayOfMonth(double date);
int LastDayOfMonth(double date);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(double date);

}  // namespace mv
