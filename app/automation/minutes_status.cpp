#include "app/automation/minutes_status.h"

#include <string>

#include "app/automation/calendar.h"
#include "common/clock_text.h"
#include "common/ole_date.h"

namespace mv {
namespace {

// What steps 6 and 7 of the status computation know about the next start.
struct NextStart {
  int e = 0;                 // the effective interval
  double later = 0;          // now + e minutes
  bool window = false;       // the daily window applies
  std::wstring nowText;      // "hh:mm" of now
  bool nowIsValid = false;
};

bool OutsideWindow(const JobSchedule& job, const NextStart& n) { return n.window && !IsJobTime(job, n.later); }

// Whether the window start comes before the time of day, seen from now.
bool WindowStartComesFirst(const JobSchedule& job, const NextStart& n) {
  return GetMinutes(*job.startTime, n.nowText, n.nowIsValid) < GetMinutes(job.time, n.nowText, n.nowIsValid);
}

// D, the clock text of the next start, for a job with a time or an interval start.
std::wstring NextClockText(const JobSchedule& job, const NextStart& n) {
  if (job.timeEnabled && !job.intEnabled) return job.time;
  if (job.timeEnabled && GetMinutes(job.time, n.nowText, n.nowIsValid) < n.e) return job.time;
  if (!OutsideWindow(job, n)) return ClockTextOf(n.later);
  if (job.timeEnabled && !WindowStartComesFirst(job, n)) return job.time;
  return *job.startTime;
}

// The event a job without time and interval start waits for; none when it waits for nothing.
std::optional<JobStatus> WaitingStatus(const JobSchedule& job) {
  if (job.WatchesFolders()) return JobStatus::Of(StatusKind::Watching);
  if (job.shutdownEnabled) return JobStatus::Of(StatusKind::AtShutdown);
  if (job.startEnabled) return JobStatus::Of(StatusKind::AtStart);
  if (job.usbEnabled) return JobStatus::Of(StatusKind::Usb);
  if (job.mappingEnabled) return JobStatus::Of(StatusKind::Drive);
  return std::nullopt;
}

// The interval countdown, or the window's or the time of day's status when
// those come first; `fromWindowTest` skips the comparison with the time of day.
JobStatus IntervalStatus(const JobSchedule& job, const NextStart& n, bool fromWindowTest) {
  if (job.timeEnabled && !fromWindowTest && GetMinutes(job.time, n.nowText, n.nowIsValid) < n.e)
    return JobStatus::ClockAt(job.time);
  if (OutsideWindow(job, n)) {
    if (job.timeEnabled && !WindowStartComesFirst(job, n)) return JobStatus::ClockAt(job.time);
    return JobStatus::Of(StatusKind::OutsideWindow);
  }
  return JobStatus::Countdown(n.e);
}

// The status when the next start is today.
JobStatus TodayStatus(const JobSchedule& job, const NextStart& n) {
  if (job.intEnabled) return IntervalStatus(job, n, false);
  if (job.timeEnabled) return JobStatus::ClockAt(job.time);
  return WaitingStatus(job).value_or(JobStatus::Of(StatusKind::Manual));
}

// Step 7: the day of the next start (0 when none) and the status it gives,
// which stands unless step 8 replaces it; `todayIsJobDay` is filled in.
struct StartDay {
  double day = 0;
  JobStatus status = JobStatus::Of(StatusKind::Manual);
  bool todayIsJobDay = false;
};

StartDay FindStartDay(const JobSchedule& job, double today, const std::wstring& d, const NextStart& n) {
  StartDay u;
  const bool passed = GetDateOver(d, n.nowText, n.nowIsValid) == 1;
  if (job.UsesMonthDays()) {
    u.todayIsJobDay = IsMarkedMonthDay(*job.monthDays, today);
    if (u.todayIsJobDay && !passed) {
      u.day = today;
    } else if (const auto next = NextMarkedMonthDayAfter(*job.monthDays, today)) {
      u = {*next, JobStatus::OnDate(*next), u.todayIsJobDay};
    }
    return u;
  }
  u.todayIsJobDay = job.syncDays[static_cast<std::size_t>(DayOfWeek(today) - 1)];
  if (u.todayIsJobDay && !passed) {
    u.day = today;
  } else if (const auto days = DaysToNextJobWeekday(job.syncDays, today)) {
    u = {today + *days, JobStatus::OnWeekday(today + *days), u.todayIsJobDay};
  }
  return u;
}

}  // namespace

std::optional<int> EffectiveInterval(const JobSchedule& job) {
  if (!job.intervall) return std::nullopt;
  const int rest = job.intervallRest.value_or(0);
  return rest > 0 && rest < *job.intervall ? rest : *job.intervall;
}

bool LacksRequiredValue(const JobSchedule& job) { return job.intEnabled && !job.intervall; }

std::optional<JobStatus> MinutesStatus(const JobSchedule& job, double now, bool nowIsValid) {
  if (job.inactiveDate && now <= *job.inactiveDate) return JobStatus::Of(StatusKind::Inactive);
  if (job.WatchesFolders() && job.dwCheckFired && IsJobDay(job, now)) return JobStatus::Of(StatusKind::WatchFired);

  NextStart n;
  if (job.intEnabled) {
    const std::optional<int> e = EffectiveInterval(job);
    if (!e) return std::nullopt;
    n.e = *e;
  }
  n.later = now + n.e / kMinutesPerDay;
  n.window = job.betweenEnabled && job.startTime && job.endTime;
  n.nowText = ClockTextOf(now);
  n.nowIsValid = nowIsValid;

  std::wstring d;
  if (job.timeEnabled || job.intEnabled) {
    d = NextClockText(job, n);
  } else if (!WaitingStatus(job)) {
    return JobStatus::Of(StatusKind::Manual);
  }
  if (job.UsesMonthDays() && !job.monthDays) return JobStatus::Of(StatusKind::Manual);

  const double today = DateOnly(now);
  const StartDay u = FindStartDay(job, today, d, n);
  if (u.day == today) return TodayStatus(job, n);
  if (u.day == today + 1 && u.todayIsJobDay && job.intEnabled) {
    if (!job.timeEnabled) return TodayStatus(job, n);
    if (GetMinutes(job.time, n.nowText, n.nowIsValid) >= n.e) return IntervalStatus(job, n, true);
  }
  return u.status;
}

}  // namespace mv
