#include "common/ole_date.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mv {
namespace {

constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;

// Days from 1 January of year 1 (proleptic Gregorian) to the given date.
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
  std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;  // days relative to 1970-01-01
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// Constant-initialised, so dates computed during other files' static
// initialisation are right too.
constexpr std::int64_t kEpochDays = DaysFromCivil(1899, 12, 30);

struct DayAndTime {
  std::int64_t day;  // days since the OLE epoch
  std::int64_t ms;   // milliseconds since midnight
};

// The dates the encoding accepts: 1 January of year 1 to the last moment of
// 9999. A stored date outside them (or not a number at all) is held at the
// nearer end, so that no conversion below overflows.
const double kEarliestDate = static_cast<double>(DaysFromCivil(1, 1, 1) - kEpochDays);
const double kLatestDate = static_cast<double>(DaysFromCivil(10000, 1, 1) - kEpochDays) - 1.0 / kMsPerDay;

DayAndTime Split(double date) {
  if (std::isnan(date)) date = 0;
  date = std::clamp(date, kEarliestDate, kLatestDate);
  double whole = std::trunc(date);
  std::int64_t ms = std::llround(std::fabs(date - whole) * kMsPerDay);
  auto day = static_cast<std::int64_t>(whole);
  if (ms >= kMsPerDay) {
    // Rounding reached the next midnight, which is the next calendar day on both
    // sides of the epoch.
    ms -= kMsPerDay;
    ++day;
  }
  return {day, ms};
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<double> EncodeOleDate(const DateTimeParts& p) {
  if (p.year < 1 || p.year > 9999 || p.day < 1 || p.day > DaysInMonth(p.year, p.month)) return std::nullopt;
  if (p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59 || p.second < 0 || p.second > 59 ||
      p.millisecond < 0 || p.millisecond > 999)
    return std::nullopt;
  const double day = static_cast<double>(DaysFromCivil(p.year, p.month, p.day) - kEpochDays);
  const double time = ((p.hour * 60.0 + p.minute) * 60.0 + p.second) * 1000.0 + p.millisecond;
  const double fraction = time / kMsPerDay;
  return day >= 0 ? day + fraction : day - fraction;
}

DateTimeParts DecodeOleDate(double date) {
  const DayAndTime split = Split(date);
  DateTimeParts p;
  CivilFromDays(split.day + kEpochDays, p.year, p.month, p.day);
  std::int64_t ms = split.ms;
  p.millisecond = static_cast<int>(ms % 1000);
  ms /= 1000;
  p.second = static_cast<int>(ms % 60);
  ms /= 60;
  p.minute = static_cast<int>(ms % 60);
  p.hour = static_cast<int>(ms / 60);
  return p;
}

double DateOnly(double date) { return static_cast<double>(Split(date).day); }

int DayOfMonth(double date) { return DecodeOleDate(date).day; }

int LastDayOfMonth(double date) {
  const DateTimeParts p = DecodeOleDate(date);
  return DaysInMonth(p.year, p.month);
}

int DayOfWeek(double date) {
  // 30 December 1899 was a Saturday (7).
  const std::int64_t day = Split(date).day;
  const std::int64_t index = ((day % 7) + 7 + 6) % 7;  // 0 = Sunday
  return static_cast<int>(index) + 1;
}

}  // namespace mv
