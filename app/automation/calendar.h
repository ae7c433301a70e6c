#pragma once
// The schedule calendar: the date and time arithmetic of automatic starts.
// Everything is a function of the job's stored values, the clock and the
// NowIsValid flag; the only state kept is the weekday flags of the job loaded last.

#include <array>
#include <string>
#include <string_view>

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

class ScheduleCalendar {
 public:
  ScheduleCalendar(Registry& reg, Clock& clock) : reg_(reg), clock_(clock) {}

  // Set by the job timer only while it refreshes a status text.
  bool NowIsValid = false;
  // The weekday flags of the job last loaded by FillDaysArray, Sunday first.
  std::array<bool, 7> SyncDays{};

  // Loads SyncDays from "OnSunday" ... "OnSaturday"; an absent value counts as true.
  void FillDaysArray(const JobName& job);
  // False only when the job's daily window is on, both bounds are valid clock
  // texts and the time of day of myTime lies outside it.
  bool IsJobTime(double myTime, const JobName& job);
  // Whether dayTime is one of the job's days and, on such a day, IsJobTime.
  bool IsJobDay(const JobName& job, double dayTime);
  bool IsSyncIdle(const JobName& job);
  // The next time-of-day start, or 0 when the job has none.
  double GetJobDate(const JobName& job);

 private:
  double NextMonthDayStart(const std::wstring& monthDays, double today, std::wstring_view startTime);
  double NextWeekdayStart(double today, std::wstring_view startTime);

  Registry& reg_;
  Clock& clock_;
};

}  // namespace mv
