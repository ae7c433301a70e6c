/*
 * Pure decisions for one job in the timer's tick. PlanTick reads the old status text to pick a
 * route, the new status and whether the job is due. DueStartOutcome and MissedStartOutcome turn
 * dialog answers into StartOutcome values. MissedStartAction reads "NextSync" and "Recover".
 * Nothing here touches the store, the list or a dialog: the job timer applies every result.
 */
#include "app/automation/tick_decision.h"

#include "app/automation/calendar.h"
#include "app/automation/minutes_status.h"
#include "common/clock_text.h"
#include "common/ole_date.h"

namespace mv {
namespace {

// "Recover" values: a missing one counts as 2 (ask), and any value other than 0 and 2 means skip.
constexpr std::int32_t kRecoverCatchUp = 0;
constexpr std::int32_t kRecoverSkip = 1;
constexpr std::int32_t kRecoverAsk = 2;
// Larger numbers in a status text are cut here, far beyond any interval.
constexpr std::int32_t kLargestCountdown = 100000000;

// The status is computed as if "InactiveDate" were already deleted, matching the deletion the plan
// asks for.
TickPlan Reactivation(const JobSchedule& job, const TickFacts& facts) {
  JobSchedule active = job;
  active.inactiveDate.reset();
  return {TickRoute::Reactivated, MinutesStatus(active, facts.currentTime, false), std::nullopt, true, DueBy::None,
          false};
}

DueBy DueOf(const JobSchedule& job, const TickFacts& facts, const LangStrings& strings) {
  // A countdown of 1 becomes 0 in one tick and shows "0" + Str18. The next tick finds that text
  // here and the job is due.
  if (facts.oldStatus == L"0" + strings.Str(Msg::MinutesUnit)) return DueBy::Countdown;
  const std::wstring tickText = ClockTextOf(facts.tickTime) + strings.Str(Msg::HoursUnit);
  // The text uses the tick time, so a clock status is due only during the minute the tick began
  // in, and only on a job day.
  if (facts.oldStatus == tickText && IsJobDay(job, facts.tickTime)) return DueBy::ClockTime;
  if (job.WatchesFolders() && job.dwCheckFired && IsJobDay(job, facts.tickTime)) return DueBy::FolderChange;
  return DueBy::None;
}

// Field order: run, "NextSync" write, its moment, countdown, "Recover".
StartOutcome Run(NextSyncWrite nextSync) { return {true, nextSync, 0, std::nullopt, std::nullopt}; }
StartOutcome NextRegularStart() { return {false, NextSyncWrite::NextStart, 0, std::nullopt, std::nullopt}; }

// Example: Later with 15 minutes writes "NextSync" a quarter hour after the tick and shows a
// countdown of 15.
StartOutcome Postponed(int minutes, double tickTime) {
  return {false, NextSyncWrite::Postponed, tickTime + minutes / kMinutesPerDay, minutes, std::nullopt};
}

}  // namespace

// Digits are collected wherever they stand and everything else is ignored: "1a2 3" gives 123.
// Clamping after every digit keeps n * 10 + 9 inside int32.
std::int32_t DigitsNumber(const std::wstring& text) {
  std::int32_t n = 0;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') continue;
    n = n * 10 + (c - L'0');
    if (n > kLargestCountdown) n = kLargestCountdown;
  }
  return n;
}

TickPlan PlanTick(const JobSchedule& job, const TickFacts& facts, const LangStrings& strings) {
  // An inactive job is reactivated only once its date has passed and it has its required values.
  // Otherwise it stays untouched.
  if (facts.oldStatus == strings.Str(Msg::Inactive)) {
    if (job.inactiveDate && facts.currentTime > *job.inactiveDate && !LacksRequiredValue(job))
      return Reactivation(job, facts);
    return {};
  }
  if (facts.oldStatus == strings.Str(Msg::Manual)) return {};
  TickPlan plan;
  if (LacksRequiredValue(job)) {
    plan.route = TickRoute::Skipped;
    return plan;
  }
  plan.route = TickRoute::Examined;
  // Any text containing Str18 counts as a countdown. "7" + Str18 gives status 6 and stores 7. An
  // old 0 would give -1, but the due test below then replaces that with the starting status.
  if (facts.oldStatus.find(strings.Str(Msg::MinutesUnit)) != std::wstring::npos) {
    const std::int32_t n = DigitsNumber(facts.oldStatus);
    const bool counts = !job.idleEnabled || facts.idleSeconds >= kIdleSecondsToCountDown;
    plan.status = counts ? JobStatus::Countdown(n - 1) : MinutesStatus(job, facts.currentTime, false);
    plan.intervallRest = n;
  } else {
    // With the current minute counted as not yet passed, a clock time equal to now still belongs
    // to today.
    plan.status = MinutesStatus(job, facts.currentTime, true);
    plan.refreshAtEnd = true;
  }
  plan.due = DueOf(job, facts, strings);
  // A job due by folder change keeps its computed status.
  if (plan.due == DueBy::Countdown || plan.due == DueBy::ClockTime) plan.status = JobStatus::Of(StatusKind::Starting);
  return plan;
}

StartOutcome DueStartOutcome(const StartAnswer& answer, double tickTime) {
  switch (answer.choice) {
    case StartChoice::RunNow: break;
    case StartChoice::Skip: return NextRegularStart();
    case StartChoice::Later: return Postponed(answer.laterMinutes, tickTime);
  }
  return Run(NextSyncWrite::None);
}

MissedStart MissedStartAction(const JobSchedule& job, double currentTime) {
  // No missed start when "NextSync" is absent, 0, or not yet reached.
  if (!job.nextSync || *job.nextSync == 0 || *job.nextSync >= currentTime) return MissedStart::None;
  switch (job.recover.value_or(kRecoverAsk)) {
    case kRecoverCatchUp: return MissedStart::RunNow;
    case kRecoverAsk: return MissedStart::Ask;
    default: return MissedStart::Skip;
  }
}

StartOutcome MissedStartOutcome(MissedStart action, const std::optional<ConfirmReply>& reply, double tickTime) {
  const StartOutcome catchUp = Run(NextSyncWrite::NextStart);
  const StartOutcome skip = NextRegularStart();
  switch (action) {
    case MissedStart::None: return {};
    case MissedStart::RunNow: return catchUp;
    case MissedStart::Skip: return skip;
    case MissedStart::Ask: break;
  }
  // A recovery dialog that gave no reply counts as a catch-up run.
  if (!reply) return catchUp;
  StartOutcome outcome = reply->answer.choice == StartChoice::Skip    ? skip
                         : reply->answer.choice == StartChoice::Later ? Postponed(reply->answer.laterMinutes, tickTime)
                                                                      : catchUp;
  // Ticking the box stores 1 only for Skip; both run now and Later store 0.
  if (reply->dontAskAgain)
    outcome.storeRecover = reply->answer.choice == StartChoice::Skip ? kRecoverSkip : kRecoverCatchUp;
  return outcome;
}

}  // namespace mv
