/*
 * Turns a job's status into the text shown in the first column of the job list. The four kinds
 * that carry a value (countdown, clock, weekday and date) are built from that value plus a unit, a
 * day name or the date pattern. Every other kind is a fixed message chosen by MessageOf.
 */
#include "app/automation/job_status.h"

#include "common/date_format.h"
#include "common/ole_date.h"

namespace mv {
namespace {

// Countdown, Clock, Weekday and Date end up on Msg::Manual here, but StatusText handles those four
// itself, so only Manual actually reaches this fallback from there.
Msg MessageOf(StatusKind kind) {
  switch (kind) {
    case StatusKind::Inactive: return Msg::Inactive;
    case StatusKind::Starting: return Msg::Running;
    case StatusKind::OutsideWindow: return Msg::OutsideTimeWindow;
    case StatusKind::WatchFired: return Msg::FolderChangeDetected;
    case StatusKind::Watching: return Msg::WaitingForFolderChange;
    case StatusKind::AtShutdown: return Msg::AtWindowsLogOff;
    case StatusKind::AtStart: return Msg::AtWindowsStart;
    case StatusKind::Usb: return Msg::WaitingForUsbDevice;
    case StatusKind::Drive: return Msg::WaitingForDrive;
    case StatusKind::Manual:
    case StatusKind::Countdown:
    case StatusKind::Clock:
    case StatusKind::Weekday:
    case StatusKind::Date: break;
  }
  return Msg::Manual;
}

}  // namespace

std::wstring StatusText(const JobStatus& status, const LangStrings& strings, std::wstring_view shortDatePattern) {
  switch (status.kind) {
    // Example: 7 minutes gives "7" followed by Str18. PlanTick reads this text back on the next
    // tick (unit search, DigitsNumber, the "0" + Str18 test), so the format must stay as it is.
    case StatusKind::Countdown: return std::to_wstring(status.minutes) + strings.Str(Msg::MinutesUnit);
    case StatusKind::Clock: return status.clock + strings.Str(Msg::HoursUnit);
    // With DayOfWeek 1 giving Sunday, a day whose DayOfWeek is 3 picks the message two after
    // Sunday.
    case StatusKind::Weekday: return strings.Str(MsgAfter(Msg::Sunday, DayOfWeek(status.day) - 1));
    case StatusKind::Date: return FormatDateTime(shortDatePattern, status.day);
    default: return strings.Str(MessageOf(status.kind));
  }
}

}  // namespace mv
