#pragma once
// The schedule calendar: the date and time arithmetic of automatic starts.
// The free functions decide over a job's scheduling values and a moment; the
// class reads the values from the store for callers that hold only a job name,
// and keeps the weekday flags of the job it loaded last.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/automation/job_schedule.h"
#include "app/jobs/job_name.h"
#include "common/clock.h"
#include "common/registry.h"

namespace mv {

// Minutes from ActTime forward to the next InstantTime (both "hh:mm"), 0 to
// 1439. A result of 0 counts as a passed minute (1439) unless nowIsValid.
int GetMinutes(std::wstring_view instantTime, std::wstring_view actTime, bool nowIsValid);
// 1 when InstantTime has passed today at ActTime, else 0; 0 when either text
// is not exactly five characters long. With nowIsValid the current minute has
// not passed yet.
int GetDateOver(std::wstring_view instantTime, std::wstring_view actTime, bool nowIsValid);

// False only when the job's daily window is on, both bounds are five
// characters long and the time of day of myTime lies outside it.
bool IsJobTime(const JobSchedule& job, double myTime);
// Whether the month-day text marks the day of `date`; a 32nd character "1"
// marks the last day of that month as well.
bool IsMarkedMonthDay(const std::wstring& monthDays, double date);
// Whether dayTime is one of the job's days and, on such a day, IsJobTime. With
// month days but no "MonthDays" every day qualifies, without the window test.
bool IsJobDay(const JobSchedule& job, double dayTime);
// The first marked day after `today`: later this month (with the last-day
// mark), else the first marked day of the next month (without it), else the
// last day of the next month when the last-day mark is set. Nothing when the
// text marks no day.
std::optional<double> NextMarkedMonthDayAfter(const std::wstring& monthDays, double today);
// Days from `today` forward to the next weekday whose flag is set, 1 to 7
// (7: only today's weekday is set). Nothing when no weekday is set.
std::optional<int> DaysToNextJobWeekday(const std::array<bool, 7>& syncDays, double today);
// The next time-of-day start after `now`, or 0 when the job has none. When no
// day qualifies the answer is the time of day alone.
double GetJobDate(const JobSchedule& job, double now, bool nowIsValid);

class ScheduleCalendar {
 public:
  ScheduleCalendar(Registry& reg, Clock& clock) : reg_(reg), clock_(clock) {}

  // Set by the job timer only while it refreshes a status text.
  bool NowIsValid = false;
  // The weekday flags of the job last loaded by FillDaysArray, Sunday first.
  std::array<bool, 7> SyncDays{};

  // Loads SyncDays from "OnSunday" ... "OnSaturday"; an absent value counts as true.
  void FillDaysArray(const JobName& job);
  bool IsJobTime(double myTime, const JobName& job);
  bool IsJobDay(const JobName& job, double dayTime);
  bool IsSyncIdle(const JobName& job);
  // The next time-of-day start, or 0 when the job has none.
  double GetJobDate(const JobName& job);

 private:
  // Reads the job's values and loads SyncDays from them.
  JobSchedule Load(const JobName& job);

  Registry& reg_;
  Clock& clock_;
};

}  // namespace mv
