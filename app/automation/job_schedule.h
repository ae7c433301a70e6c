#pragma once
// The values of a job key that decide its automatic starts, read at one
// moment. The calendar, the status text and the job timer's decisions are
// functions of these values, so they never touch the store themselves.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/jobs/job_definition.h"

namespace mv {

struct JobSchedule {
  std::optional<double> inactiveDate;          // "InactiveDate": inactive until then
  bool timeEnabled = false;                    // "TimeEnabled"
  std::wstring time;                           // "Time", a clock text
  bool intEnabled = false;                     // "IntEnabled"
  std::optional<std::int32_t> intervall;       // "Intervall" (required)
  std::optional<std::int32_t> intervallRest;   // "IntervallRest"
  bool idleEnabled = false;                    // "IdleEnabled"
  // "OnSunday" ... "OnSaturday", Sunday first as the weekday numbers count; absent is true.
  std::array<bool, 7> syncDays{true, true, true, true, true, true, true};
  DayRestriction dayRestriction = DayRestriction::Weekdays;
  std::optional<std::wstring> monthDays;       // "MonthDays"
  bool betweenEnabled = false;                 // "BetweenEnabled"
  std::optional<std::wstring> startTime;       // "StartTime"
  std::optional<std::wstring> endTime;         // "EndTime"
  bool startEnabled = false;                   // "StartEnabled"
  bool shutdownEnabled = false;                // "ShutdownEnabled"
  bool usbEnabled = false;                     // "UsbEnabled"
  bool mappingEnabled = false;                 // "MappingEnabled"
  bool dwCheckDir1 = false;                    // "DwCheckDir1"
  bool dwCheckDir2 = false;                    // "DwCheckDir2"
  bool dwCheckFired = false;                   // "DwCheckFired"
  std::optional<std::int32_t> recover;         // "Recover"
  std::optional<double> nextSync;              // "NextSync"

  bool WatchesFolders() const { return dwCheckDir1 || dwCheckDir2; }
  bool UsesMonthDays() const { return dayRestriction == DayRestriction::MonthDays; }
};

}  // namespace mv
