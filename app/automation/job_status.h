#pragma once
// The scheduler's status of a job, as the first column of the job list shows
// it ("Nächste Durchführung"), and its text.

#include <string>
#include <string_view>

#include "common/language.h"

namespace mv {

enum class StatusKind {
  Inactive,       // deactivated until the program ends or until "InactiveDate"
  Manual,         // no automatic start
  Starting,       // being started, or running
  Countdown,      // minutes until an interval start or a postponed start
  Clock,          // starts today at a time of day
  Weekday,        // next start on that weekday
  Date,           // next start on that day of the month
  OutsideWindow,  // the next interval start falls outside the daily window
  WatchFired,     // a watched folder changed on a job day; starts on the next tick
  Watching,       // waits for a folder change
  AtShutdown,     // waits for Windows to shut down or the user to log off
  AtStart,        // waits for the start of Windows
  Usb,            // waits for its USB device
  Drive,          // waits for its drive letter
};

struct JobStatus {
  StatusKind kind = StatusKind::Manual;
  int minutes = 0;      // Countdown
  std::wstring clock;   // Clock: "hh:mm"
  double day = 0;       // Weekday, Date: an OLE date of that day

  static JobStatus Of(StatusKind kind) { return {kind, 0, {}, 0}; }
  static JobStatus Countdown(int minutes) { return {StatusKind::Countdown, minutes, {}, 0}; }
  static JobStatus ClockAt(std::wstring clock) { return {StatusKind::Clock, 0, std::move(clock), 0}; }
  static JobStatus OnWeekday(double day) { return {StatusKind::Weekday, 0, {}, day}; }
  static JobStatus OnDate(double day) { return {StatusKind::Date, 0, {}, day}; }
  bool operator==(const JobStatus&) const = default;
};

// The text of a status: a countdown is the number in decimal followed by
// Str18, a clock status the clock text followed by Str17, a weekday its name
// (Str10 Sunday ... Str16 Saturday), a date the day in `shortDatePattern` (a
// pattern as FormatDateTime reads it); every other kind is its message text.
std::wstring StatusText(const JobStatus& status, const LangStrings& strings, std::wstring_view shortDatePattern);

}  // namespace mv
