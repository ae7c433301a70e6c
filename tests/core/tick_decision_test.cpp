/*
 * Tests the scheduler's per-tick decisions. PlanTick reads a job's schedule and the status text
 * left from the last tick, and returns a TickPlan holding a route, a new status, a remaining
 * count, the reason the job is due and a refresh flag. DigitsNumber pulls the countdown out of
 * that text. MissedStartAction and MissedStartOutcome decide what becomes of a passed NextSync,
 * and DueStartOutcome turns a confirmed choice into an outcome.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/automation/tick_decision.h"
#include "tests/support/scheduler_print.h"
#include "tests/support/scheduler_strings.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

// A Monday.
const double kTick = At(2026, 12, 14, 12, 0, 5);
// Minutes as a fraction of a day, since At gives dates in days; Minutes(15) is 15/1440.
constexpr double Minutes(int n) { return n / (24.0 * 60); }

JobSchedule IntervalJob(int minutes) {
  JobSchedule j;
  j.intEnabled = true;
  j.intervall = minutes;
  return j;
}
// An interval is set as well, because a job without one is skipped, as the noInterval case shows.
JobSchedule DailyAt(const wchar_t* time) {
  JobSchedule j;
  j.timeEnabled = true;
  j.time = time;
  j.intervall = 10;
  return j;
}

// The fourth member is always false here; only the reactivation test expects it set.
TickPlan Plan(TickRoute route, std::optional<JobStatus> status, std::optional<std::int32_t> rest, DueBy due,
              bool refreshAtEnd) {
  return {route, std::move(status), rest, false, due, refreshAtEnd};
}

// All digits are joined, whatever sign or spaces come between them. A text without digits gives 0,
// and a run too long for the type is capped at 100000000.
TEST(TickDecision, TheDigitsOfACountdownText) {
  EXPECT_EQ(DigitsNumber(L"10 min"), 10);
  EXPECT_EQ(DigitsNumber(L"-1 min"), 1) << "the sign is no digit";
  EXPECT_EQ(DigitsNumber(L"1 2 min"), 12);
  EXPECT_EQ(DigitsNumber(L" min"), 0);
  EXPECT_EQ(DigitsNumber(L"99999999999999999999 min"), 100000000) << "cut, never overflowing";
}

TEST(TickDecision, WhatTheTickDoesWithAJob) {
  const LangStrings s = SchedulerStrings();
  JobSchedule idle = IntervalJob(10);
  idle.idleEnabled = true;
  idle.intervallRest = 8;
  JobSchedule offToday = DailyAt(L"12:00");
  offToday.syncDays[1] = false;  // Monday
  JobSchedule window = DailyAt(L"12:00");
  window.betweenEnabled = true;
  window.startTime = L"13:00";
  window.endTime = L"14:00";
  JobSchedule fired;
  fired.dwCheckDir2 = fired.dwCheckFired = true;
  JobSchedule firedOffToday = fired;
  firedOffToday.syncDays[1] = false;
  JobSchedule noInterval = IntervalJob(10);
  noInterval.intervall.reset();

  struct Case {
    const char* what;
    JobSchedule job;
    const wchar_t* old;
    std::uint32_t idleSeconds;
    TickPlan expected;
  };
  // The status shows one less than the number read, and rest keeps the number read: "10 min" gives
  // shown 9 and rest 10.
  const auto counted = [](int shown, int rest) {
    return Plan(TickRoute::Examined, JobStatus::Countdown(shown), rest, DueBy::None, false);
  };
  // With fewer than 60 idle seconds, the idle job shows its stored rest of 8 again. At 60 seconds
  // it counts down from the text, so 7 becomes 6. The off-day and folder cases point to the next
  // job day, Tuesday 15 December.
  const Case cases[] = {
      {"manual", IntervalJob(10), L"Manual", 0, {}},
      {"inactive until the program ends", IntervalJob(10), L"Inactive", 0, {}},
      {"lacks \"Intervall\"", noInterval, L"5 min", 0, Plan(TickRoute::Skipped, {}, {}, DueBy::None, false)},
      {"counts down", IntervalJob(10), L"10 min", 0, counted(9, 10)},
      {"counts down from 1", IntervalJob(10), L"1 min", 0, counted(0, 1)},
      {"finds 0: due", IntervalJob(10), L"0 min", 0,
       Plan(TickRoute::Examined, JobStatus::Of(StatusKind::Starting), 0, DueBy::Countdown, false)},
      {"a negative count reads as its digits", IntervalJob(10), L"-1 min", 0, counted(0, 1)},
      {"idle job while the user works: computed afresh from the rest", idle, L"7 min", 59, counted(8, 7)},
      {"idle job after a minute of idleness", idle, L"7 min", 60, counted(6, 7)},
      {"a postponed start counts down on a time job", DailyAt(L"18:00"), L"3 min", 0, counted(2, 3)},
      {"clock text equal to the tick text: due", DailyAt(L"12:00"), L"12:00 hrs", 0,
       Plan(TickRoute::Examined, JobStatus::Of(StatusKind::Starting), {}, DueBy::ClockTime, true)},
      {"clock text of another minute: refreshed with the tick's minute not yet passed", DailyAt(L"12:00"),
       L"11:59 hrs", 0, Plan(TickRoute::Examined, JobStatus::ClockAt(L"12:00"), {}, DueBy::None, true)},
      {"the tick minute on no job day", offToday, L"12:00 hrs", 0,
       Plan(TickRoute::Examined, JobStatus::OnWeekday(At(2026, 12, 15)), {}, DueBy::None, true)},
      {"the tick minute outside the window", window, L"12:00 hrs", 0,
       Plan(TickRoute::Examined, JobStatus::ClockAt(L"12:00"), {}, DueBy::None, true)},
      {"watched folder changed: due without the starting text", fired, L"Waiting for folder change", 0,
       Plan(TickRoute::Examined, JobStatus::Of(StatusKind::WatchFired), {}, DueBy::FolderChange, true)},
      {"watched folder changed on no job day", firedOffToday, L"Tuesday", 0,
       Plan(TickRoute::Examined, JobStatus::OnWeekday(At(2026, 12, 15)), {}, DueBy::None, true)},
      {"a starting text left from the last tick is refreshed", IntervalJob(10), L"Running...", 0,
       Plan(TickRoute::Examined, JobStatus::Countdown(10), {}, DueBy::None, true)},
  };
  for (const Case& c : cases) {
    // The third field is the moment compared with an inactive date, as the reactivation test
    // shows.
    const TickPlan plan = PlanTick(c.job, {c.old, kTick, kTick, c.idleSeconds}, s);
    EXPECT_EQ(plan, c.expected) << c.what;
  }
}

// With the inactive date at kTick, nothing happens at kTick itself. One minute later the job is
// reactivated with a fresh countdown of 10, and the date is marked for deletion.
TEST(TickDecision, AnInactiveJobComesBackWhenItsDatePasses) {
  const LangStrings s = SchedulerStrings();
  JobSchedule job = IntervalJob(10);
  job.inactiveDate = kTick;
  EXPECT_EQ(PlanTick(job, {L"Inactive", kTick, kTick, 0}, s), TickPlan{}) << "not later than the date yet";
  const TickPlan back = PlanTick(job, {L"Inactive", kTick, kTick + Minutes(1), 0}, s);
  EXPECT_EQ(back.route, TickRoute::Reactivated);
  EXPECT_TRUE(back.deleteInactiveDate);
  EXPECT_EQ(back.status, JobStatus::Countdown(10));
  EXPECT_EQ(back.due, DueBy::None);
  EXPECT_EQ(PlanTick(job, {L"10 min", kTick, kTick + Minutes(1), 0}, s).route, TickRoute::Examined)
      << "only the inactive text is looked at for its date";
}

// RunNow runs the job and writes no NextSync. Skip does not run it and writes the next start.
// Later 15 postpones the start to kTick plus 15 minutes and carries the 15.
TEST(TickDecision, AnswersOfTheConfirmedStart) {
  EXPECT_EQ(DueStartOutcome({StartChoice::RunNow, 0}, kTick), (StartOutcome{true, NextSyncWrite::None, 0, {}, {}}));
  EXPECT_EQ(DueStartOutcome({StartChoice::Skip, 0}, kTick),
            (StartOutcome{false, NextSyncWrite::NextStart, 0, {}, {}}));
  EXPECT_EQ(DueStartOutcome({StartChoice::Later, 15}, kTick),
            (StartOutcome{false, NextSyncWrite::Postponed, kTick + Minutes(15), 15, {}}));
}

// A start counts as missed only when NextSync is present, non-zero and strictly before the tick.
// Recover then decides: absent or 2 asks, 0 runs now, and any other value, such as 1, 7 or -1,
// skips.
TEST(TickDecision, WhenAStartCountsAsMissed) {
  struct Case {
    const char* what;
    std::optional<double> nextSync;
    std::optional<std::int32_t> recover;
    MissedStart expected;
  };
  const double past = kTick - Minutes(60);
  const Case cases[] = {
      {"no \"NextSync\"", std::nullopt, 0, MissedStart::None},
      {"\"NextSync\" 0", 0.0, 0, MissedStart::None},
      {"still ahead", kTick + Minutes(1), 0, MissedStart::None},
      {"this very moment", kTick, 0, MissedStart::None},
      {"passed, \"Recover\" absent", past, std::nullopt, MissedStart::Ask},
      {"passed, \"Recover\" 0", past, 0, MissedStart::RunNow},
      {"passed, \"Recover\" 1", past, 1, MissedStart::Skip},
      {"passed, \"Recover\" 2", past, 2, MissedStart::Ask},
      {"passed, \"Recover\" 7", past, 7, MissedStart::Skip},
      {"passed, \"Recover\" -1", past, -1, MissedStart::Skip},
  };
  for (const Case& c : cases) {
    JobSchedule job = DailyAt(L"18:00");
    job.nextSync = c.nextSync;
    job.recover = c.recover;
    EXPECT_EQ(MissedStartAction(job, kTick), c.expected) << c.what;
  }
}

// Under Ask, a missing reply means the dialog could not be shown, and the job catches up. Never
// ask again stores Recover 0 for run now and later, and 1 for skip, matching the Recover meanings
// above.
TEST(TickDecision, AnswersToAMissedStart) {
  const StartOutcome catchUp{true, NextSyncWrite::NextStart, 0, {}, {}};
  const StartOutcome skip{false, NextSyncWrite::NextStart, 0, {}, {}};
  const StartOutcome later{false, NextSyncWrite::Postponed, kTick + Minutes(30), 30, {}};
  const auto with = [](StartOutcome o, std::int32_t recover) {
    o.storeRecover = recover;
    return o;
  };
  struct Case {
    const char* what;
    MissedStart action;
    std::optional<ConfirmReply> reply;
    StartOutcome expected;
  };
  const Case cases[] = {
      {"nothing missed", MissedStart::None, std::nullopt, StartOutcome{}},
      {"catch up without asking", MissedStart::RunNow, std::nullopt, catchUp},
      {"skip without asking", MissedStart::Skip, std::nullopt, skip},
      {"the dialog could not be shown", MissedStart::Ask, std::nullopt, catchUp},
      {"run now", MissedStart::Ask, ConfirmReply{{StartChoice::RunNow, 0}, false}, catchUp},
      {"skip", MissedStart::Ask, ConfirmReply{{StartChoice::Skip, 0}, false}, skip},
      {"later", MissedStart::Ask, ConfirmReply{{StartChoice::Later, 30}, false}, later},
      {"run now, never ask again", MissedStart::Ask, ConfirmReply{{StartChoice::RunNow, 0}, true}, with(catchUp, 0)},
      {"skip, never ask again", MissedStart::Ask, ConfirmReply{{StartChoice::Skip, 0}, true}, with(skip, 1)},
      {"later, never ask again", MissedStart::Ask, ConfirmReply{{StartChoice::Later, 30}, true}, with(later, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(MissedStartOutcome(c.action, c.reply, kTick), c.expected) << c.what;
}

}  // namespace
}  // namespace mv::test
