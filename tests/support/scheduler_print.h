/*
 * Gives Google Test a PrintTo for the scheduler's status, optional status, tick plan and start
 * outcome, in namespace mv so that argument-dependent lookup finds them when an assertion prints
 * these values. Only the status kind is printed by name; the route, the due state and the
 * next-sync kind print as their integer values. The plan and outcome printers reuse the status
 * printer, so one status looks the same wherever it appears.
 */
#pragma once
// Prints the scheduler's statuses and decisions field by field, so that a
// failed comparison names what differs.

#include <optional>
#include <ostream>

#include "app/automation/job_status.h"
#include "app/automation/tick_decision.h"
#include "common/ole_date.h"

namespace mv {

inline void PrintTo(const JobStatus& s, std::ostream* os) {
  // The kind's integer value indexes these names, so the order must follow StatusKind's
  // enumerators; the fourteen names cover exactly the kinds listed here.
  const char* kinds[] = {"Inactive", "Manual",        "Starting",   "Countdown", "Clock",
                         "Weekday",  "Date",          "OutsideWindow", "WatchFired", "Watching",
                         "AtShutdown", "AtStart",     "Usb",        "Drive"};
  *os << kinds[static_cast<int>(s.kind)];
  // Only three kinds print details after the name. A countdown of 5 minutes prints "Countdown 5".
  if (s.kind == StatusKind::Countdown) *os << " " << s.minutes;
  // Each wide character of the clock text is cast to char, and the text follows the kind name with
  // no space between them.
  if (s.kind == StatusKind::Clock)
    for (wchar_t c : s.clock) *os << static_cast<char>(c);
  if (s.kind == StatusKind::Weekday || s.kind == StatusKind::Date) {
    // The day is an OLE date decoded to calendar parts and printed as year-month-day, with no zero
    // padding of month or day.
    const DateTimeParts p = DecodeOleDate(s.day);
    *os << " " << p.year << "-" << p.month << "-" << p.day;
  }
}

inline void PrintTo(const std::optional<JobStatus>& s, std::ostream* os) {
  // An empty optional prints "(none)" rather than a status, so a missing status in an expectation
  // stays visible.
  if (s) PrintTo(*s, os);
  else *os << "(none)";
}

inline void PrintTo(const TickPlan& p, std::ostream* os) {
  *os << "{route " << static_cast<int>(p.route) << ", status ";
  // The interval rest is optional and prints "(none)" when unset; the other fields always print.
  PrintTo(p.status, os);
  *os << ", rest " << (p.intervallRest ? std::to_string(*p.intervallRest) : "(none)") << ", deleteInactiveDate "
      << p.deleteInactiveDate << ", due " << static_cast<int>(p.due) << ", refreshAtEnd " << p.refreshAtEnd << "}";
}

// The countdown and the recovery value are optional and print "(none)" when unset; the next-sync
// kind prints as an integer followed by its time.
inline void PrintTo(const StartOutcome& o, std::ostream* os) {
  *os << "{runNow " << o.runNow << ", nextSync " << static_cast<int>(o.nextSync) << " at " << o.nextSyncAt
      << ", countdown " << (o.countdown ? std::to_string(*o.countdown) : "(none)") << ", recover "
      << (o.storeRecover ? std::to_string(*o.storeRecover) : "(none)") << "}";
}

}  // namespace mv
