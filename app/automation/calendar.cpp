#include "app/automation/calendar.h"

#include "app/jobs/job_definition.h"
#include "app/jobs/job_values.h"
#include "common/clock_text.h"
#include "common/ole_date.h"
#include "common/reg_values.h"

namespace mv {
namespace {

constexpr int kMinutesInDay = static_cast<int>(kMinutesPerDay);
// "OnSunday" ... "OnSaturday": the stored weekday values are listed Monday first.
constexpr std::array<std::size_t, 7> kSundayFirst{6, 0, 1, 2, 3, 4, 5};

int DigitPair(std::wstring_view text, std::size_t at) {
  if (text.size() < at + 2) return 0;
  const wchar_t hi = text[at], lo = text[at + 1];
  if (hi < L'0' || hi > L'9' || lo < L'0' || lo > L'9') return 0;
  return (hi - L'0') * 10 + (lo - L'0');
}

// Minute of the day from characters 1-2 and 4-5 of a clock text.
int MinuteOfDay(std::wstring_view clockText) { return DigitPair(clockText, 0) * 60 + DigitPair(clockText, 3); }

bool MarkedDay(const std::wstring& monthDays, int day) {
  return day >= 1 && static_cast<std::size_t>(day) <= monthDays.size() && monthDays[day - 1] == L'1';
}

// The job's "DayRestriction"; absent counts as the weekdays.
DayRestriction DayRestrictionOf(const RegValues& job) {
  return CodeFromStored<DayRestriction>(job.IntOr(jv::DayRestriction, StoredCodeOf(DayRestriction::Weekdays)));
}

bool HasLastDayMark(const std::wstring& monthDays) { return monthDays.size() == 32 && monthDays[31] == L'1'; }

// The month-day text with the given month's last day marked when its 32nd character asks for it.
std::wstring WithLastDayMarked(std::wstring monthDays, int lastDay) {
  if (HasLastDayMark(monthDays)) monthDays[lastDay - 1] = L'1';
  return monthDays;
}

}  // namespace

int GetMinutes(std::wstring_view instantTime, std::wstring_view actTime, bool nowIsValid) {
  int instant = MinuteOfDay(instantTime);
  const int act = MinuteOfDay(actTime);
  if (instant < act) instant += kMinutesInDay;
  const int minutes = instant - act;
  return minutes == 0 && !nowIsValid ? kMinutesInDay - 1 : minutes;
}

int GetDateOver(std::wstring_view instantTime, std::wstring_view actTime, bool nowIsValid) {
  if (instantTime.size() != 5 || actTime.size() != 5) return 0;
  const int instant = MinuteOfDay(instantTime), act = MinuteOfDay(actTime);
  return (nowIsValid ? instant < act : instant <= act) ? 1 : 0;
}

void ScheduleCalendar::FillDaysArray(const JobName& job) {
  const RegValues v(reg_, JobKeyPath(job));
  for (std::size_t day = 0; day < 7; ++day)
    SyncDays[day] = v.BoolOr(jv::kWeekdays[kSundayFirst[day]], jv::kWeekdayWhenAbsentForScheduler);
}

bool ScheduleCalendar::IsJobTime(double myTime, const JobName& job) {
  const RegValues v(reg_, JobKeyPath(job));
  if (!v.BoolOr(jv::BetweenEnabled, false)) return true;
  const auto start = v.Text(jv::StartTime), end = v.Text(jv::EndTime);
  if (!start || !end || start->size() != 5 || end->size() != 5) return true;
  const int s = MinuteOfDay(*start), e = MinuteOfDay(*end);
  const int t = MinuteOfDay(ClockTextOf(myTime));
  return s < e ? (s <= t && t <= e) : (t >= s || t <= e);
}

bool ScheduleCalendar::IsJobDay(const JobName& job, double dayTime) {
  FillDaysArray(job);
  const RegValues v(reg_, JobKeyPath(job));
  bool qualifies;
  if (DayRestrictionOf(v) == DayRestriction::MonthDays) {
    const auto monthDays = v.Text(jv::MonthDays);
    if (!monthDays) return true;
    qualifies = MarkedDay(WithLastDayMarked(*monthDays, LastDayOfMonth(dayTime)), DayOfMonth(dayTime));
  } else {
    qualifies = SyncDays[static_cast<std::size_t>(DayOfWeek(dayTime) - 1)];
  }
  return qualifies && IsJobTime(dayTime, job);
}

bool ScheduleCalendar::IsSyncIdle(const JobName& job) {
  return RegValues(reg_, JobKeyPath(job)).BoolOr(jv::IdleEnabled, false);
}

double ScheduleCalendar::GetJobDate(const JobName& job) {
  FillDaysArray(job);
  const RegValues v(reg_, JobKeyPath(job));
  if (!v.BoolOr(jv::TimeEnabled, false)) return 0;
  const std::wstring startTime = v.TextOr(jv::Time);
  const double today = DateOnly(clock_.Now());
  double date;
  if (DayRestrictionOf(v) == DayRestriction::MonthDays) {
    const auto monthDays = v.Text(jv::MonthDays);
    if (!monthDays) return 0;
    date = NextMonthDayStart(*monthDays, today, startTime);
  } else {
    date = NextWeekdayStart(today, startTime);
  }
  return date + MinuteOfDay(startTime) / kMinutesPerDay;
}

double ScheduleCalendar::NextMonthDayStart(const std::wstring& monthDays, double today, std::wstring_view startTime) {
  const int d = DayOfMonth(today);
  const int lastDay = LastDayOfMonth(today);
  const std::wstring marked = WithLastDayMarked(monthDays, lastDay);
  if (MarkedDay(marked, d) && GetDateOver(startTime, ClockTextOf(clock_.Now()), NowIsValid) == 0) return today;
  for (int i = d + 1; i <= lastDay; ++i)
    if (MarkedDay(marked, i)) return today + (i - d);
  for (int j = 1; j <= 31; ++j)
    if (MarkedDay(monthDays, j)) return today + j + lastDay - d;
  if (HasLastDayMark(monthDays)) return today + LastDayOfMonth(today + 1);
  return 0;
}

double ScheduleCalendar::NextWeekdayStart(double today, std::wstring_view startTime) {
  const double now = clock_.Now();
  const int w = DayOfWeek(today);
  const bool todayIsJobDay = SyncDays[static_cast<std::size_t>(w - 1)];
  if (todayIsJobDay && GetDateOver(startTime, ClockTextOf(now), NowIsValid) == 0) return today;
  for (int k = 1; k <= 7; ++k) {
    const int j = w + k > 7 ? w + k - 7 : w + k;
    if (!SyncDays[static_cast<std::size_t>(j - 1)]) continue;
    double date = today + (j - w);
    if (date + MinuteOfDay(startTime) / kMinutesPerDay <= now) date += 7;
    return date;
  }
  return 0;
}

}  // namespace mv
