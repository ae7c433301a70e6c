/*
 * Drives JobTimer minute by minute against an in-memory registry and a settable clock. Each test
 * saves jobs through SaveJob, builds the job list with BuildJobList using the timer's own status
 * text, then calls Tick repeatedly, moving the clock on by kTickStep before each one, and checks
 * every job's status, the registry values and the runs recorded. SimulatedProgram stands in for
 * the rest of the program: it reports idle seconds and, on RunJob, writes what a run writes.
 * CalendarJobHooks gives a save its next time-of-day start from ScheduleCalendar. Two scripted
 * dialogs separately answer the start confirmation and the missed-start question.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/automation/calendar.h"
#include "app/automation/job_timer.h"
#include "app/jobs/job_list_build.h"
#include "app/jobs/job_store.h"
#include "app/jobs/job_values.h"
#include "common/clock_text.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/support/scheduler_strings.h"
#include "tests/support/scripted_confirm_dialog.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

// Ticks are a minute apart counted from the end of the previous one, so each
// comes a little more than a minute after the last.
constexpr double kTickStep = 60.1 / (24 * 60 * 60);

// A save's outside world: no watchers, no state files, and the next
// time-of-day start from the calendar, as the editor stores it.
class CalendarJobHooks final : public JobStoreHooks {
 public:
  // Registry and clock are held by reference, so later changes to either reach the calendar.
  CalendarJobHooks(Registry& reg, Clock& clock) : reg_(reg), clock_(clock) {}
  void StopFolderWatchers(const JobName&) override {}
  void DeleteStateFileIfExists(const JobName&) override {}
  // A new ScheduleCalendar per call reads the registry and the clock as they stand at that save.
  double NextTimeOfDayStart(const JobName& job) override { return ScheduleCalendar(reg_, clock_).GetJobDate(job); }

 private:
  Registry& reg_;
  Clock& clock_;
};

// The program around the job timer: the user's idleness, and runs that do to
// the store what a run does (the countdown and the folder change cleared at
// its start; the next time-of-day start, "Execution" and "Result" at its end).
class SimulatedProgram final : public JobTimerHost {
 public:
  SimulatedProgram(Registry& reg, TestClock& clock, JobListModel& list) : reg_(reg), clock_(clock), list_(list) {}

  std::uint32_t IdleSeconds() override { return idleSeconds; }
  void PumpMessages() override {}
  // Each run is recorded as the job name plus the clock's minute. The status read here is what the
  // list showed while the run was on.
  void RunJob(const JobName& job) override {
    runs.push_back(job.Text() + L" " + ClockTextOf(clock_.Now()));
    const auto entry = list_.Find(job.Text());
    statusDuringRun.push_back(entry ? list_.Entries()[*entry].status : L"");
    const RegValues v(reg_, JobKeyPath(job));
    // The folder-change flag is cleared as a run's start clears it, so the tick after a
    // folder-triggered run does not start the job again.
    v.SetInt(jv::IntervallRest, 0);
    v.SetBool(jv::DwCheckFired, false);
    v.SetDate(jv::NextSync, ScheduleCalendar(reg_, clock_).GetJobDate(job));
    // The list's lastRun picks up this Execution text, e.g. "ran 12:11".
    v.SetText(jv::Execution, L"ran " + ClockTextOf(clock_.Now()));
    v.SetInt(jv::Result, 0);
  }
  void ShowList() override {}

  // Tests set this before each tick; in the idle test, 60 counts as idle and 59 does not.
  std::uint32_t idleSeconds = 0;
  std::vector<std::wstring> runs;  // job name and the minute of the start
  std::vector<std::wstring> statusDuringRun;

 private:
  Registry& reg_;
  TestClock& clock_;
  JobListModel& list_;
};

// Only the interval switch and its minutes are set.
JobDefinition Interval(const wchar_t* name, int minutes) {
  JobDefinition job;
  job.name = name;
  job.intEnabled = true;
  job.intervall = minutes;
  return job;
}

// The time is text such as "18:00".
JobDefinition DailyAt(const wchar_t* name, const wchar_t* time) {
  JobDefinition job;
  job.name = name;
  job.timeEnabled = true;
  job.time = time;
  return job;
}

class JobTimerHours : public ::testing::Test {
 protected:
  // Saves the job as the editor does, at the clock's moment.
  void Save(const JobDefinition& job) {
    // The save passes the clock's moment and "hh:nn", so CalendarJobHooks computes the next
    // time-of-day start from that moment.
    ASSERT_EQ(SaveJob(reg_, hooks_, job, std::nullopt, {clock_.Now(), L"hh:nn"}), JobSaveResult::Saved);
  }
  RegValues Values(const wchar_t* job) { return RegValues(reg_, JobKeyPath(*JobName::Make(job))); }
  // The program starts: the job list is built with every job's status.
  void StartProgram() {
    // Calling this again rebuilds the list from the registry as a restart does, so any status held
    // only in the list is lost.
    BuildJobList(reg_, strings_, [this](const JobName& job) { return timer_.MinutesText(job); }, list_);
  }
  // The job "Frage", which asks before each start, in a list just built.
  void StartConfirmedIntervalJob(int minutes) {
    JobDefinition job = Interval(L"Frage", minutes);
    // Confirm makes each start ask the confirm dialog first.
    job.confirm = true;
    Save(job);
    StartProgram();
  }
  std::wstring Status(const wchar_t* job) { return list_.Entries()[*list_.Find(job)].status; }
  void SetStatus(const wchar_t* job, const std::wstring& text) { list_.Entry(*list_.Find(job)).status = text; }
  // One tick after another; the job's status after each.
  std::vector<std::wstring> Ticks(int count, const wchar_t* job) {
    std::vector<std::wstring> statuses;
    for (int i = 0; i < count; ++i) {
      // The clock advances before Tick, so each tick sees a new minute.
      clock_.SetDate(clock_.Now() + kTickStep);
      timer_.Tick();
      statuses.push_back(Status(job));
    }
    return statuses;
  }
  std::vector<std::wstring> Texts(std::initializer_list<const wchar_t*> texts) { return {texts.begin(), texts.end()}; }

  MemoryRegistry reg_;
  // Starting five seconds into the minute, with 0.1 s of drift per tick, keeps tick n at minute n
  // past 12:00 for every run of ticks these tests make; for example, tick 11 falls at 12:11:06.1.
  TestClock clock_{{.date = At(2026, 12, 14, 12, 0, 5)}};  // a Monday
  CalendarJobHooks hooks_{reg_, clock_};
  const LangStrings strings_ = SchedulerStrings();
  JobListModel list_;
  JobScheduleStore store_{reg_};
  ScriptedConfirmDialog confirm_;
  // confirm_ answers the question before a confirmed start and recover_ the one about a missed
  // start; both record the labels they were shown.
  ScriptedConfirmDialog recover_;
  SimulatedProgram program_{reg_, clock_, list_};
  // Declared last, the timer finds everything it refers to already built; "dd.MM.yyyy" is the date
  // format it is given.
  JobTimer timer_{{list_, store_, clock_, strings_, L"dd.MM.yyyy", confirm_, recover_, program_}};
};

// Ticks 1 to 10 count 9 down to 0. Tick 11, at 12:11, finds 0, runs the job and shows 10 again,
// and while the job runs the entry shows the running text.
TEST_F(JobTimerHours, AnIntervalJobCountsDownAndStartsOnTheTickThatFindsZero) {
  Save(Interval(L"Fotos", 10));
  StartProgram();
  EXPECT_EQ(Status(L"Fotos"), L"10 min");
  EXPECT_EQ(Ticks(12, L"Fotos"), Texts({L"9 min", L"8 min", L"7 min", L"6 min", L"5 min", L"4 min", L"3 min",
                                        L"2 min", L"1 min", L"0 min", L"10 min", L"9 min"}));
  EXPECT_EQ(program_.runs, Texts({L"Fotos 12:11"}));
  EXPECT_EQ(program_.statusDuringRun, Texts({L"Running..."}));
  // IntervallRest lags the status by one tick: after tick 12 shows 9, the stored value is still
  // 10.
  EXPECT_EQ(Values(L"Fotos").Int(jv::IntervallRest), 10) << "the number shown before the last tick";
  EXPECT_EQ(list_.Entries()[0].lastRun, L"ran 12:11");

  Ticks(10, L"Fotos");
  // Ten more ticks bring the next start at tick 22, 12:22, so a 10-minute interval starts every 11
  // ticks.
  EXPECT_EQ(program_.runs, Texts({L"Fotos 12:11", L"Fotos 12:22"})) << "interval starts are e + 1 ticks apart";
  EXPECT_TRUE(confirm_.labels.empty());
  EXPECT_TRUE(recover_.labels.empty());
}

TEST_F(JobTimerHours, ARestartResumesTheCountdownWhereItStood) {
  Save(Interval(L"Fotos", 10));
  StartProgram();
  EXPECT_EQ(Ticks(3, L"Fotos").back(), L"7 min");
  // The restart reads the stored rest of 8, one above the 7 shown. Nine more ticks then reach 0
  // and run the job on tick 12 overall.
  StartProgram();
  EXPECT_EQ(Status(L"Fotos"), L"8 min");
  EXPECT_EQ(Ticks(9, L"Fotos").back(), L"10 min");
  EXPECT_EQ(program_.runs, Texts({L"Fotos 12:12"}));
}

TEST_F(JobTimerHours, ADailyJobStartsAtItsMinuteAndThenShowsTomorrow) {
  // The job is saved at 17:56, so its first start, 18:00, falls on the fourth tick.
  clock_.SetDate(At(2026, 12, 14, 17, 56, 5));
  Save(DailyAt(L"Abends", L"18:00"));
  StartProgram();
  EXPECT_EQ(Status(L"Abends"), L"18:00 hrs");
  // Before the start the status is the start time; after it, the status is the weekday of the next
  // start.
  EXPECT_EQ(Ticks(6, L"Abends"),
            Texts({L"18:00 hrs", L"18:00 hrs", L"18:00 hrs", L"Tuesday", L"Tuesday", L"Tuesday"}));
  EXPECT_EQ(program_.runs, Texts({L"Abends 18:00"}));
  EXPECT_EQ(Values(L"Abends").Date(jv::NextSync), At(2026, 12, 15, 18, 0));
  EXPECT_TRUE(recover_.labels.empty()) << "a start on time is no missed start";
}

TEST_F(JobTimerHours, AMissedStartIsAskedAboutAndATickedBoxSkipsLaterOnesSilently) {
  clock_.SetDate(At(2026, 12, 14, 17, 0, 5));
  Save(DailyAt(L"Abends", L"18:00"));
  // The program is closed over 18:00 and started at 19:00.
  clock_.SetDate(At(2026, 12, 14, 19, 0, 5));
  StartProgram();
  // Right at startup the status names the next day, although NextSync still holds today's 18:00;
  // the first tick finds that moment past and asks.
  EXPECT_EQ(Status(L"Abends"), L"Tuesday");
  // Skip with the box ticked stores Recover 1 and moves NextSync to the next day without running
  // the job.
  recover_.reply = ConfirmReply{{StartChoice::Skip, 0}, true};
  Ticks(1, L"Abends");
  EXPECT_EQ(recover_.labels, Texts({L"Job 'Abends' could not be run at its last scheduled time."}));
  EXPECT_EQ(Values(L"Abends").Int(jv::Recover), 1);
  EXPECT_EQ(Values(L"Abends").Date(jv::NextSync), At(2026, 12, 15, 18, 0));
  EXPECT_TRUE(program_.runs.empty());

  // Closed again over Tuesday's start: skipped without asking.
  clock_.SetDate(At(2026, 12, 16, 8, 0, 5));
  StartProgram();
  // NextSync is past again; Recover 1 skips without a question and moves it to the current day's
  // 18:00, which the status shows as a time.
  EXPECT_EQ(Ticks(1, L"Abends").back(), L"18:00 hrs");
  EXPECT_EQ(recover_.labels.size(), 1u);
  EXPECT_EQ(Values(L"Abends").Date(jv::NextSync), At(2026, 12, 16, 18, 0));
  EXPECT_TRUE(program_.runs.empty());
}

TEST_F(JobTimerHours, WhatAMissedStartLeadsTo) {
  struct Case {
    const char* what;
    std::optional<std::int32_t> recover;
    std::optional<ConfirmReply> reply;
    std::size_t questions;
    std::size_t runs;
    std::optional<std::int32_t> recoverAfter;
  };
  const ConfirmReply runNow{{StartChoice::RunNow, 0}, false};
  // Recover 0 runs without asking, 1 skips without asking, and 2 asks. RunNow with the box ticked
  // stores 0, and an unset reply, a dialog that could not be shown, runs the job and keeps 2.
  const Case cases[] = {
      {"\"Recover\" 0 catches up without asking", 0, std::nullopt, 0, 1, 0},
      {"\"Recover\" 1 skips without asking", 1, std::nullopt, 0, 0, 1},
      {"asked, run now", 2, runNow, 1, 1, 2},
      {"asked, run now, never again", 2, ConfirmReply{{StartChoice::RunNow, 0}, true}, 1, 1, 0},
      {"a dialog that cannot be shown runs the job", 2, std::nullopt, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own registry, clock, list and timer, so no state carries over; only
    // strings_ comes from the fixture.
    MemoryRegistry reg;
    TestClock clock({.date = At(2026, 12, 14, 17, 0, 5)});
    CalendarJobHooks hooks(reg, clock);
    ASSERT_EQ(SaveJob(reg, hooks, DailyAt(L"Abends", L"18:00"), std::nullopt, {}), JobSaveResult::Saved);
    const RegValues values(reg, JobKeyPath(*JobName::Make(L"Abends")));
    if (c.recover) values.SetInt(jv::Recover, *c.recover);
    clock.SetDate(At(2026, 12, 14, 19, 0, 5));
    JobListModel list;
    JobScheduleStore store(reg);
    ScriptedConfirmDialog confirm, recover;
    recover.reply = c.reply;
    SimulatedProgram program(reg, clock, list);
    JobTimer timer({list, store, clock, strings_, L"dd.MM.yyyy", confirm, recover, program});
    BuildJobList(reg, strings_, [&](const JobName& job) { return timer.MinutesText(job); }, list);
    // A single tick at 19:01 handles the 18:00 start that was missed.
    timer.Tick();
    EXPECT_EQ(recover.labels.size(), c.questions);
    EXPECT_EQ(program.runs.size(), c.runs);
    EXPECT_EQ(values.Int(jv::Recover), c.recoverAfter);
    EXPECT_EQ(values.Date(jv::NextSync), At(2026, 12, 15, 18, 0)) << "every answer moves \"NextSync\" on";
    EXPECT_EQ(list.Entries()[0].status, L"Tuesday");
  }
}

TEST_F(JobTimerHours, AMissedStartPostponedIsAskedAboutAgainOnceItsMinutesHavePassed) {
  clock_.SetDate(At(2026, 12, 14, 17, 0, 5));
  Save(DailyAt(L"Abends", L"18:00"));
  clock_.SetDate(At(2026, 12, 14, 19, 0, 5));
  StartProgram();
  // Later 15 sets NextSync 15 minutes after the tick at 19:01:05.1, about 19:16:05. The 1e-5-day
  // tolerance is under a second, which is enough for the tick drift.
  recover_.reply = ConfirmReply{{StartChoice::Later, 15}, false};
  EXPECT_EQ(Ticks(1, L"Abends").back(), L"Tuesday") << "a clock job's postponement shows no countdown";
  EXPECT_NEAR(*Values(L"Abends").Date(jv::NextSync), At(2026, 12, 14, 19, 16, 5), 1e-5);
  // Ticks 2 to 15 end at 19:15, before that moment. Tick 16, at 19:16:06, passes it and asks
  // again, and RunNow starts the job at 19:16.
  Ticks(14, L"Abends");
  EXPECT_EQ(recover_.labels.size(), 1u) << "not before the postponed moment has passed";
  recover_.reply = ConfirmReply{{StartChoice::RunNow, 0}, false};
  Ticks(1, L"Abends");
  EXPECT_EQ(recover_.labels.size(), 2u);
  EXPECT_EQ(program_.runs, Texts({L"Abends 19:16"}));
}

TEST_F(JobTimerHours, MonthDaysWithoutTheirTextShowManualAndNeverStart) {
  JobDefinition job = DailyAt(L"Monatlich", L"12:30");
  job.dayRestriction = DayRestriction::MonthDays;
  Save(job);
  // With the MonthDays value gone, the job shows as manual, although the calendar still counts
  // today as a job day and NextSync stands in the past.
  Values(L"Monatlich").Delete(jv::MonthDays);
  Values(L"Monatlich").SetDate(jv::NextSync, At(2026, 12, 14, 6, 0));
  StartProgram();
  EXPECT_EQ(Status(L"Monatlich"), L"Manual");
  EXPECT_TRUE(ScheduleCalendar(reg_, clock_).IsJobDay(*JobName::Make(L"Monatlich"), clock_.Now()));
  const std::vector<std::wstring> statuses = Ticks(120, L"Monatlich");
  EXPECT_EQ(statuses, std::vector<std::wstring>(120, L"Manual"));
  EXPECT_TRUE(program_.runs.empty());
  EXPECT_TRUE(recover_.labels.empty()) << "a manual job's \"NextSync\" is never examined";
}

TEST_F(JobTimerHours, AnIdleJobCountsDownOnlyWhileTheUserIsIdle) {
  JobDefinition job = Interval(L"Leerlauf", 10);
  job.idleEnabled = true;
  Save(job);
  StartProgram();
  std::vector<std::wstring> statuses;
  // Idle seconds per tick: 120, 60 and 300 each count one minute down, while 59 and 0 do not.
  for (std::uint32_t idle : {0u, 0u, 0u, 120u, 60u, 300u, 59u, 0u, 0u}) {
    program_.idleSeconds = idle;
    statuses.push_back(Ticks(1, L"Leerlauf").back());
  }
  // Back at work, each tick computes the status from the rest stored before
  // the last tick and then stores the number shown: it swings between two values.
  EXPECT_EQ(statuses, Texts({L"10 min", L"10 min", L"10 min", L"9 min", L"8 min", L"7 min", L"8 min", L"7 min",
                             L"8 min"}));
  // Sixty working ticks still leave the job unstarted.
  Ticks(60, L"Leerlauf");
  EXPECT_TRUE(program_.runs.empty()) << "an hour of work never starts it";

  program_.idleSeconds = 600;
  // With 600 idle seconds per tick, 8 ticks count from 8 down to 0, and the ninth starts the job.
  EXPECT_EQ(Ticks(8, L"Leerlauf").back(), L"0 min");
  EXPECT_TRUE(program_.runs.empty());
  Ticks(1, L"Leerlauf");
  EXPECT_EQ(program_.runs.size(), 1u);
}

TEST_F(JobTimerHours, ADeactivationUntilTheProgramEndsSurvivesEveryTick) {
  Save(Interval(L"Aus", 1));
  Save(Interval(L"An", 1));
  StartProgram();
  // The inactive text set straight into the list is the session-only deactivation, which the timer
  // keeps on every tick.
  SetStatus(L"Aus", strings_.Str(Msg::Inactive));  // the job list's deactivation for this session
  const std::vector<std::wstring> statuses = Ticks(180, L"Aus");
  EXPECT_EQ(statuses, std::vector<std::wstring>(180, L"Inactive"));
  // "An", with a 1-minute interval, shows 0 on one tick and runs on the next, so 180 ticks give 90
  // runs.
  EXPECT_EQ(program_.runs.size(), 90u) << "the other job starts every second tick";
  for (const std::wstring& run : program_.runs) EXPECT_EQ(run.substr(0, 3), L"An ");

  // A rebuilt list no longer holds the session mark, so "Aus" counts down again and runs on the
  // second tick.
  StartProgram();
  EXPECT_EQ(Status(L"Aus"), L"1 min");
  Ticks(2, L"Aus");
  EXPECT_EQ(program_.runs.back().substr(0, 4), L"Aus ");
}

TEST_F(JobTimerHours, ADeactivationEndsOnceItsDateHasPassed) {
  Save(Interval(L"Pause", 10));
  // The deactivation ends at 12:05:30. Tick 5, at 12:05:05.5, is still before it and tick 6, at
  // 12:06:05.6, is after it, so the date is deleted and the countdown starts over at 10.
  Values(L"Pause").SetDate(jv::InactiveDate, At(2026, 12, 14, 12, 5, 30));
  StartProgram();
  EXPECT_EQ(Status(L"Pause"), L"Inactive");
  EXPECT_EQ(Ticks(7, L"Pause"),
            Texts({L"Inactive", L"Inactive", L"Inactive", L"Inactive", L"Inactive", L"10 min", L"9 min"}));
  EXPECT_FALSE(Values(L"Pause").Exists(jv::InactiveDate));
}

TEST_F(JobTimerHours, AJobLackingItsIntervalIsSkippedAndTheOthersGoOn) {
  Save(Interval(L"A", 10));
  Save(Interval(L"B", 10));
  Save(Interval(L"C", 10));
  StartProgram();
  // The interval is removed after the list was built, so B keeps the status it was built with.
  Values(L"B").Delete(jv::Intervall);
  EXPECT_EQ(timer_.MinutesText(*JobName::Make(L"B")), L"");
  Ticks(1, L"A");
  EXPECT_EQ(Status(L"A"), L"9 min");
  EXPECT_EQ(Status(L"B"), L"10 min");
  EXPECT_EQ(Status(L"C"), L"9 min");
  EXPECT_EQ(Values(L"B").Int(jv::IntervallRest), 0) << "nothing is written for the skipped job";
}

TEST_F(JobTimerHours, AChangedWatchedFolderStartsTheJobOnTheNextTickOfAJobDay) {
  JobDefinition job;
  job.name = L"Ordner";
  // Only the watch on folder 1 is switched on, so the status waits for a folder change.
  job.dwCheckDir1 = true;
  Save(job);
  StartProgram();
  EXPECT_EQ(Status(L"Ordner"), L"Waiting for folder change");
  Values(L"Ordner").SetBool(jv::DwCheckFired, true);  // the folder watcher saw a change
  EXPECT_EQ(Ticks(2, L"Ordner"), Texts({L"Waiting for folder change", L"Waiting for folder change"}));
  // The first tick runs the job at 12:01; the run clears the flag, so the second tick does not run
  // it again.
  EXPECT_EQ(program_.runs, Texts({L"Ordner 12:01"}));

  // Only Friday stays a job day, and the clock's day is not a Friday, so setting the flag again
  // starts nothing and the status names Friday.
  for (const wchar_t* day : jv::kWeekdays) Values(L"Ordner").SetBool(day, day == std::wstring(L"OnFriday"));
  Values(L"Ordner").SetBool(jv::DwCheckFired, true);
  EXPECT_EQ(Ticks(1, L"Ordner").back(), L"Friday");
  EXPECT_EQ(program_.runs.size(), 1u) << "not on a day that is no job day";
}

TEST_F(JobTimerHours, AConfirmedStartAsksUntilItsBoxIsTicked) {
  StartConfirmedIntervalJob(2);
  confirm_.reply = ConfirmReply{{StartChoice::Later, 5}, false};
  // Ticks 1 and 2 show 1 and 0, and tick 3 asks. Later 5 shows 5 and sets NextSync five minutes
  // after 12:03:05.3.
  EXPECT_EQ(Ticks(3, L"Frage"), Texts({L"1 min", L"0 min", L"5 min"}));
  EXPECT_EQ(confirm_.labels, Texts({L"Job 'Frage' has reached its synchronisation time."}));
  EXPECT_NEAR(*Values(L"Frage").Date(jv::NextSync), At(2026, 12, 14, 12, 8, 5), 1e-5);
  EXPECT_TRUE(program_.runs.empty());

  // The postponed moment passes on the tick that shows 0: the missed-start
  // rule takes it, one tick before the countdown would.
  recover_.reply = ConfirmReply{{StartChoice::RunNow, 0}, false};
  // Tick 8, at 12:08:05.8, passes the postponed 12:08:05.3 while the count stands at 1; the job
  // runs and the count restarts at 2.
  EXPECT_EQ(Ticks(5, L"Frage"), Texts({L"4 min", L"3 min", L"2 min", L"1 min", L"2 min"}));
  EXPECT_EQ(recover_.labels.size(), 1u);
  EXPECT_EQ(program_.runs, Texts({L"Frage 12:08"}));
  EXPECT_EQ(program_.statusDuringRun, Texts({L"Running..."}));

  // RunNow with the box ticked, at tick 11 (12:11), writes Confirm false; tick 14 then runs the
  // job at 12:14 without a question.
  confirm_.reply = ConfirmReply{{StartChoice::RunNow, 0}, true};
  Ticks(3, L"Frage");
  EXPECT_EQ(confirm_.labels.size(), 2u);
  EXPECT_EQ(program_.runs.back(), L"Frage 12:11");
  EXPECT_EQ(Values(L"Frage").Bool(jv::Confirm), false);
  Ticks(3, L"Frage");
  EXPECT_EQ(confirm_.labels.size(), 2u) << "the ticked box ends the questions";
  EXPECT_EQ(program_.runs.back(), L"Frage 12:14");
}

TEST_F(JobTimerHours, ASkippedStartLeavesTheStartingTextUntilTheNextTick) {
  StartConfirmedIntervalJob(1);
  confirm_.reply = ConfirmReply{{StartChoice::Skip, 0}, false};
  // Skip on tick 2 leaves the running text until tick 3 shows the count again, and nothing runs.
  EXPECT_EQ(Ticks(3, L"Frage"), Texts({L"0 min", L"Running...", L"1 min"}));
  EXPECT_TRUE(program_.runs.empty());
  EXPECT_EQ(Values(L"Frage").Date(jv::NextSync), 0.0) << "an interval job has no time-of-day start";
}

}  // namespace
}  // namespace mv::test
