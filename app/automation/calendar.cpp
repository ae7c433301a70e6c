/*
 * Computes a job's qualifying days, daily window and next start from its JobSchedule values. Dates
 * are day-counting doubles whose fraction is the time of day. Clock texts are read as "hh:mm"
 * minutes. Month days are a text of '1' marks with an optional 32nd last-day mark, and weekdays
 * are a Sunday-first flag array. GetJobDate picks today or the next qualifying day and adds the
 * start time. ScheduleCalendar reads the store on each call, and only calls that go through Load
 * refresh SyncDays.
 */
#include "app/automation/calendar.h"

#include "app/automation/job_schedule_store.h"
#include "common/clock_text.h"
#include "common/ole_date.h"

namespace mv {
namespace {

constexpr int kMinutesInDay = static_cast<int>(kMinutesPerDay);

// Reads two decimal digits at `at`, so "08:30" at 3 gives 30. A short text or a non-digit gives 0
// for that pair.
int DigitPair(std::wstring_view text, std::size_t at) {
  if (text.size() < at + 2) return 0;
  const wchar_t hi = text[at], lo = text[at + 1];
  if (hi < L'0' || hi > L'9' || lo < L'0' || lo > L'9') return 0;
  return (hi - L'0') * 10 + (lo - L'0');
}

// Minute of the day from characters 1-2 and 4-5 of a clock text.
int MinuteOfDay(std::wstring_view clockText) { return DigitPair(clockText, 0) * 60 + DigitPair(clockText, 3); }

// Day numbers are 1-based into the text, so day 5 reads index 4. Days beyond the text's length
// count as unmarked.
bool MarkedDay(const std::wstring& monthDays, int day) {
  return day >= 1 && static_cast<std::size_t>(day) <= monthDays.size() && monthDays[day - 1] == L'1';
}

bool HasLastDayMark(const std::wstring& monthDays) { return monthDays.size() == 32 && monthDays[31] == L'1'; }

// The month-day text with the given month's last day marked when its 32nd character asks for it.
std::wstring WithLastDayMarked(std::wstring monthDays, int lastDay) {
  // Marks the month's real last day, for example index 27 for a 28-day month, so the 32nd mark
  // also works in short months.
  if (HasLastDayMark(monthDays)) monthDays[lastDay - 1] = L'1';
  return monthDays;
}

bool IsWeekdayFlagged(const std::array<bool, 7>& syncDays, double date) {
  return syncDays[static_cast<std::size_t>(DayOfWeek(date) - 1)];
}

double NextMonthDayStart(const std::wstring& monthDays, double now, bool nowIsValid, std::wstring_view startTime) {
  const double today = DateOnly(now);
  // Today qualifies only while its start time has not passed, as GetDateOver decides. Otherwise
  // the answer is the next marked day, or 0 when no day is marked.
  if (IsMarkedMonthDay(monthDays, today) && GetDateOver(startTime, ClockTextOf(now), nowIsValid) == 0) return today;
  return NextMarkedMonthDayAfter(monthDays, today).value_or(0);
}

double NextWeekdayStart(const std::array<bool, 7>& syncDays, double now, bool nowIsValid,
                        std::wstring_view startTime) {
  const double today = DateOnly(now);
  if (IsWeekdayFlagged(syncDays, today) && GetDateOver(startTime, ClockTextOf(now), nowIsValid) == 0) return today;
  const std::optional<int> days = DaysToNextJobWeekday(syncDays, today);
  if (!days) return 0;
  // Only today's weekday set and its time passed: the same weekday next week.
  double date = *days == 7 ? today : today + *days;
  // Example: it is Monday 10:00, only Monday is flagged and the time is "09:00". The time has
  // passed, so days is 7 and date starts at today. Today at 0.375 of a day lies before now, so
  // date moves to next Monday.
  if (date + MinuteOfDay(startTime) / kMinutesPerDay <= now) date += 7;
  return date;
}

}  // namespace

int GetMinutes(std::wstring_view instantTime, std::wstring_view actTime, bool nowIsValid) {
  int instant = MinuteOfDay(instantTime);
  const int act = MinuteOfDay(actTime);
  // An instant earlier in the day than act lies tomorrow. Instant "08:00" (480) and act "22:30"
  // (1350) give 480 + 1440 - 1350 = 570 minutes.
  if (instant < act) instant += kMinutesInDay;
  const int minutes = instant - act;
  return minutes == 0 && !nowIsValid ? kMinutesInDay - 1 : minutes;
}

int GetDateOver(std::wstring_view instantTime, std::wstring_view actTime, bool nowIsValid) {
  if (instantTime.size() != 5 || actTime.size() != 5) return 0;
  const int instant = MinuteOfDay(instantTime), act = MinuteOfDay(actTime);
  // At equal minutes, for example both "08:00", the start counts as passed (1). With nowIsValid
  // the result is 0.
  return (nowIsValid ? instant < act : instant <= act) ? 1 : 0;
}

bool IsJobTime(const JobSchedule& job, double myTime) {
  if (!job.betweenEnabled) return true;
  const auto& start = job.startTime;
  const auto& end = job.endTime;
  if (!start || !end || start->size() != 5 || end->size() != 5) return true;
  const int s = MinuteOfDay(*start), e = MinuteOfDay(*end);
  const int t = MinuteOfDay(ClockTextOf(myTime));
  // When s >= e the window crosses midnight. With s 22:00 and e 06:00, 23:00 and 05:00 pass but
  // 12:00 does not. Equal bounds accept every minute.
  return s < e ? (s <= t && t <= e) : (t >= s || t <= e);
}

bool IsMarkedMonthDay(const std::wstring& monthDays, double date) {
  return MarkedDay(WithLastDayMarked(monthDays, LastDayOfMonth(date)), DayOfMonth(date));
}

bool IsJobDay(const JobSchedule& job, double dayTime) {
  bool qualifies;
  if (job.UsesMonthDays()) {
    if (!job.monthDays) return true;
    qualifies = IsMarkedMonthDay(*job.monthDays, dayTime);
  } else {
    qualifies = IsWeekdayFlagged(job.syncDays, dayTime);
  }
  return qualifies && IsJobTime(job, dayTime);
}

std::optional<double> NextMarkedMonthDayAfter(const std::wstring& monthDays, double today) {
  const int d = DayOfMonth(today);
  const int lastDay = LastDayOfMonth(today);
  const std::wstring marked = WithLastDayMarked(monthDays, lastDay);
  for (int i = d + 1; i <= lastDay; ++i)
    if (MarkedDay(marked, i)) return today + (i - d);
  // The next month is searched without the last-day mark. For example, today the 20th of a 30-day
  // month with day 5 marked gives today + 5 + 30 - 20, which is 15 days on.
  for (int j = 1; j <= 31; ++j)
    if (MarkedDay(monthDays, j)) return today + j + lastDay - d;
  if (HasLastDayMark(monthDays)) return today + LastDayOfMonth(today + 1);
  return std::nullopt;
}

std::optional<int> DaysToNextJobWeekday(const std::array<bool, 7>& syncDays, double today) {
  for (int k = 1; k <= 7; ++k)
    if (IsWeekdayFlagged(syncDays, today + k)) return k;
  return std::nullopt;
}

double GetJobDate(const JobSchedule& job, double now, bool nowIsValid) {
  if (!job.timeEnabled) return 0;
  double date;
  if (job.UsesMonthDays()) {
    if (!job.monthDays) return 0;
    date = NextMonthDayStart(*job.monthDays, now, nowIsValid, job.time);
  } else {
    date = NextWeekdayStart(job.syncDays, now, nowIsValid, job.time);
  }
  // Adds the start time as a fraction of a day. When date is 0, only that fraction remains.
  return date + MinuteOfDay(job.time) / kMinutesPerDay;
}

// Every path through Load overwrites SyncDays with the read job's flags. That side effect is all
// that FillDaysArray uses it for.
JobSchedule ScheduleCalendar::Load(const JobName& job) {
  JobSchedule values = JobScheduleStore(reg_).Read(job);
  SyncDays = values.syncDays;
  return values;
}

void ScheduleCalendar::FillDaysArray(const JobName& job) { Load(job); }

// Reads the store directly, so unlike IsJobDay it leaves SyncDays as it was.
bool ScheduleCalendar::IsJobTime(double myTime, const JobName& job) {
  return mv::IsJobTime(JobScheduleStore(reg_).Read(job), myTime);
}

bool ScheduleCalendar::IsJobDay(const JobName& job, double dayTime) { return mv::IsJobDay(Load(job), dayTime); }

bool ScheduleCalendar::IsSyncIdle(const JobName& job) { return JobScheduleStore(reg_).Read(job).idleEnabled; }

double ScheduleCalendar::GetJobDate(const JobName& job) {
  return mv::GetJobDate(Load(job), clock_.Now(), NowIsValid);
}

}  // namespace mv
