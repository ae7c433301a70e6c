/*
 * Drives the command-line start and the start-with-Windows path through a JobStartFixture, then
 * compares the recorded host events with expected sequences. Run hands a command line to
 * ParseParamLink with the fixture's services and returns host_.events, so every assertion reads
 * the order of timer stops, status texts, runs and next-start entries. Jobs come into being
 * through Job(name). dialog_ records each confirmation label shown and supplies the reply. The
 * last test feeds RunWinStartJobs a list of captions and statuses instead of a command line.
 */
#include <gtest/gtest.h>

#include "app/jobs/job_values.h"
#include "app/shell/param_link.h"
#include "app/shell/win_start.h"
#include "common/reg_values.h"
#include "tests/support/job_start_fixture.h"

namespace mv::test {
namespace {

class ParamLink : public JobStartFixture {
 protected:
  // Returns the whole event log, so any events recorded before the call would appear ahead of the
  // parsed ones.
  std::vector<std::wstring> Run(const wchar_t* commandLine) {
    ParseParamLink(commandLine, Services());
    return host_.events;
  }
};

TEST_F(ParamLink, RunsTheNamedJobsInOrderEachAsABatchOfItsOwn) {
  Job(L"Fotos sichern");
  Job(L"Mails");
  // Names run in the order they follow /start, each as its own stop, status, run and next-start
  // group, while the timer restarts only once at the end; /exit leaves no event.
  const std::vector<std::wstring> expected = {
      L"stop timer",  L"status Mails: Wird durchgeführt...",         L"run Mails queue 0",
      L"next start Mails", L"stop timer", L"status Fotos sichern: Wird durchgeführt...",
      L"run Fotos sichern queue 0", L"next start Fotos sichern", L"start timer"};
  EXPECT_EQ(Run(L"mirrovantica.exe /start Mails + Fotos sichern /exit"), expected);
  EXPECT_TRUE(dialog_.labels.empty()) << "jobs without \"Confirm\" start without asking";
}

TEST_F(ParamLink, NamesWithoutAJobKeyAreIgnoredAndTheTimerStillRestarts) {
  Job(L"A");
  reg_.CreateKey(Job(L"A").Path() + L"\\Inner");  // a key further down must stay out of reach
  // Each name costs a "stop timer", found or not: four names give four stops, but only A gets the
  // status, run and next-start events.
  const std::vector<std::wstring> expected = {L"stop timer",         L"stop timer", L"status A: Wird durchgeführt...",
                                              L"run A queue 0",      L"next start A", L"stop timer",
                                              L"stop timer",         L"start timer"};
  // "Missing" has no key; "A\Inner" holds a backslash; "C+D" leaves an empty
  // name, which would otherwise name the Jobs key itself.
  EXPECT_EQ(Run(L"x.exe /start Missing + A + A\\Inner + C+D"), expected);
}

TEST_F(ParamLink, ACommandLineWithoutStartOnlyRestartsTheTimer) {
  Job(L"A");
  // Without /start no name is looked at, so not even a "stop timer" is recorded.
  EXPECT_EQ(Run(L"x.exe /visible /exit"), std::vector<std::wstring>{L"start timer"});
}

TEST_F(ParamLink, AJobThatWantsConfirmationIsAskedAndTheAnswerDecides) {
  // Only RunNow yields the run events. Skip and Later end with just the timer stop and restart,
  // Later adding a status with its minutes, and their last field holds a date.
  const AnswerCase cases[] = {
      {{StartChoice::RunNow}, false,
       {L"stop timer", L"status Job: Wird durchgeführt...", L"run Job queue 0", L"next start Job", L"start timer"}, 0},
      {{StartChoice::Skip}, true, {L"stop timer", L"start timer"}, At(2026, 12, 15, 7, 15)},
      {{StartChoice::Later, 15}, false, {L"stop timer", L"status Job: 15 Min.", L"start timer"},
       At(2026, 12, 14, 9, 45)},
  };
  for (const AnswerCase& c : cases) ExpectAnswer(c, [this] { Run(L"x.exe /start Job"); });
}

TEST_F(ParamLink, AConfirmationThatCannotBeShownRunsTheJobNow) {
  Job(L"A").SetBool(jv::Confirm, true);
  // With no reply queued the dialog is still shown once, yet the job goes on to a run as if RunNow
  // had been chosen.
  dialog_.reply.reset();
  const std::vector<std::wstring> expected = {L"stop timer", L"status A: Wird durchgeführt...", L"run A queue 0",
                                              L"next start A", L"start timer"};
  EXPECT_EQ(Run(L"x.exe /start A"), expected);
  EXPECT_EQ(dialog_.labels.size(), 1u);
  EXPECT_EQ(Job(L"A").Bool(jv::Confirm), true) << "nothing was answered, so the job keeps asking";
}

TEST_F(ParamLink, TheStartWithWindowsRunsTheListsStartJobsOfTodayThroughTheConfirmedStart) {
  // A time-of-day job at 07:15 on weekdays, Monday's start passed: the next
  // regular start is Tuesday 07:15.
  const auto startJob = [this](const wchar_t* name) {
    const RegValues job = Job(name);
    job.SetBool(jv::StartEnabled, true);
    job.SetBool(jv::TimeEnabled, true);
    job.SetText(jv::Time, L"07:15");
    return job;
  };
  startJob(L"Aus");                                    // deactivated: its status says so
  Job(L"Manuell");                                     // no start with Windows
  startJob(L"Wochenende").SetBool(L"OnMonday", false);  // not on Mondays
  startJob(L"Boot");
  startJob(L"Frage").SetBool(jv::Confirm, true);
  startJob(L"Weg");  // its key is gone by the time the list is walked
  // Deleted after startJob wrote it, so the list still names a job whose key is gone.
  reg_.DeleteTree(JobKeyPath(*JobName::Make(L"Weg")));
  // Only Frage has Confirm set, so only it reaches this reply, and the dialog ends up with one
  // label.
  dialog_.reply = ConfirmReply{{StartChoice::Later, 15}, true};
  std::vector<JobListEntry> list;
  for (const wchar_t* caption : {L"Aus", L"Manuell", L"Wochenende", L"Boot", L"Frage", L"Weg"}) {
    list.emplace_back().caption = caption;
    list.back().status = L"1 Min.";
  }
  // Aus and Boot carry the same registry values, so this status text alone keeps Aus from running.
  list.front().status = L"Inaktiv";

  RunWinStartJobs(list, Services());

  // Boot alone runs. Wochenende, Manuell, Aus and Weg leave no run events, and the Later answer
  // for Frage adds no status or run.
  const std::vector<std::wstring> expected = {L"stop timer", L"status Boot: Wird durchgeführt...", L"run Boot queue 0",
                                              L"next start Boot", L"stop timer", L"start timer"};
  EXPECT_EQ(host_.events, expected);
  EXPECT_EQ(dialog_.labels, std::vector<std::wstring>{L"Auftrag 'Frage' hat den Synchronisationszeitpunkt erreicht."});
  // "Later" is no start now: the job waits for its next regular start.
  EXPECT_NEAR(Job(L"Frage").DateOr(jv::NextSync, 0), At(2026, 12, 15, 7, 15), 1e-8);
  EXPECT_EQ(Job(L"Frage").Bool(jv::Confirm), false);
  EXPECT_FALSE(Job(L"Boot").Exists(jv::NextSync)) << "the run writes it, not the start";
  EXPECT_FALSE(reg_.KeyExists(JobKeyPath(*JobName::Make(L"Weg"))));
}

}  // namespace
}  // namespace mv::test
