#pragma once
// What the job timer's tick does with one job, as pure decisions over the
// job's scheduling values, its status text before the tick and the moment.
// The job timer (job_timer.h) reads the values, carries the decisions out and
// asks the dialogs in between.
//
// The status text is the scheduler's state: a countdown text is counted
// down, a clock text is compared with the tick text ("hh:mm" of the tick
// followed by Str17), and the inactive and manual texts leave the job alone.

#include <cstdint>
#include <optional>
#include <string>

#include "app/automation/confirmed_start.h"
#include "app/automation/job_schedule.h"
#include "app/automation/job_status.h"
#include "common/language.h"

namespace mv {

// The idle seconds from which an idle job's countdown advances.
inline constexpr std::uint32_t kIdleSecondsToCountDown = 60;

struct TickFacts {
  std::wstring oldStatus;         // the job's status text when the tick reaches it
  double tickTime = 0;            // the moment the tick began
  double currentTime = 0;         // the moment the tick reaches the job
  std::uint32_t idleSeconds = 0;  // since the user's last input
};

enum class TickRoute {
  Untouched,    // manual, or inactive without a passed "InactiveDate"
  Skipped,      // lacks a required value; left as it is for this tick
  Reactivated,  // inactive and its "InactiveDate" has passed
  Examined,     // counted down or refreshed, then checked for starts
};

enum class DueBy { None, Countdown, ClockTime, FolderChange };

struct TickPlan {
  TickRoute route = TickRoute::Untouched;
  std::optional<JobStatus> status;              // the status from here on
  std::optional<std::int32_t> intervallRest;    // to be stored: the countdown before this tick
  bool deleteInactiveDate = false;
  DueBy due = DueBy::None;
  // The old text was no countdown: the status is computed again at the end of
  // the job's turn, after any start.
  bool refreshAtEnd = false;
  bool operator==(const TickPlan&) const = default;
};

// The number formed by the decimal digits of a text, 0 when it has none.
std::int32_t DigitsNumber(const std::wstring& text);

// The tick's first look at the job: counts a countdown down (an idle job only
// while the user has been idle for a minute; otherwise its status is computed
// afresh), refreshes any other status with the current minute not yet passed,
// and finds whether the job is due: its old text was "0" + Str18, or equal
// to the tick text on a job day, or a watched folder changed on a job day. A
// job due by countdown or clock shows the starting text.
TickPlan PlanTick(const JobSchedule& job, const TickFacts& facts, const LangStrings& strings);

enum class NextSyncWrite {
  None,
  NextStart,  // "NextSync" = GetJobDate, evaluated after any run
  Postponed,  // "NextSync" = nextSyncAt
};

// What a start question's answer leads to, carried out in this order: the
// run, "NextSync", the countdown status, "Recover".
struct StartOutcome {
  bool runNow = false;
  NextSyncWrite nextSync = NextSyncWrite::None;
  double nextSyncAt = 0;
  std::optional<int> countdown;             // the status becomes this many minutes
  std::optional<std::int32_t> storeRecover;
  bool operator==(const StartOutcome&) const = default;
};

// A due job's confirmed start answered: run now; skip to the next regular
// start; or later by N minutes from the tick time, counting down from N.
StartOutcome DueStartOutcome(const StartAnswer& answer, double tickTime);

enum class MissedStart {
  None,   // no "NextSync", 0, or not yet passed
  RunNow, // "Recover" 0: catch up without asking
  Ask,    // "Recover" 2 or absent: the recovery dialog
  Skip,   // any other "Recover": skip without asking
};

MissedStart MissedStartAction(const JobSchedule& job, double currentTime);

// A missed start handled: every answer ends with "NextSync" moved on, to the
// next regular start (after a catch-up run, or skipped) or N minutes after
// the tick time. A dialog that could not be shown counts as run now; its
// box ticked stores "Recover" 1 for skip, else 0.
StartOutcome MissedStartOutcome(MissedStart action, const std::optional<ConfirmReply>& reply, double tickTime);

}  // namespace mv
