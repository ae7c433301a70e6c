/*
 * Tests what happens at the end of a session. ShutdownJobs picks the jobs that qualify from the
 * job list, and ShutdownBlockReasonText builds the reason shown while the end is blocked.
 * AnswerSessionEndQuery decides between waiting and ending through a host whose steps are
 * recorded, and RunShutdownJobs runs each queued job through the confirmed start. JobStartFixture
 * supplies the registry, clock, strings, run state, confirm dialog and recording start host that
 * these share.
 */
#include <gtest/gtest.h>

#include "app/jobs/job_values.h"
#include "app/shell/shutdown_jobs.h"
#include "common/reg_values.h"
#include "tests/support/job_start_fixture.h"

namespace mv::test {
namespace {

class ShutdownJobsTest : public JobStartFixture {
 protected:
  // Short texts keep the tables readable.
  ShutdownJobsTest() {
    // Text 65 appears in recorded statuses, and text 67 ends the confirm dialog's label.
    strings_.Set(65, L"L\u00E4uft");
    strings_.Set(67, L"' ist dran.");
  }
  // A job that starts at the end of the session and at 07:15 on weekdays.
  RegValues ShutdownJob(const wchar_t* name) {
    // Returned so that a test can change or remove a single value of an otherwise qualifying job.
    const RegValues job(reg_, JobKeyPath(*JobName::Make(name)));
    job.SetBool(jv::ShutdownEnabled, true);
    job.SetBool(jv::TimeEnabled, true);
    job.SetText(jv::Time, L"07:15");
    return job;
  }
  static std::vector<std::wstring> Texts(const std::vector<JobName>& jobs) {
    std::vector<std::wstring> texts;
    for (const JobName& job : jobs) texts.push_back(job.Text());
    return texts;
  }
};

// Seven jobs, each failing a different rule except two. "Aus" fails by its status "Inaktiv",
// "Nein" and "Ohne" by a false or absent flag, "Wochenende" because it is not scheduled on this
// Monday, and "Weg" because its key is deleted. The result keeps list order, not creation order.
TEST_F(ShutdownJobsTest, OnlyActiveShutdownJobsOfTodayQualifyInListOrder) {
  ShutdownJob(L"Zuletzt");
  ShutdownJob(L"Aus");                                     // deactivated: its status says so
  ShutdownJob(L"Nein").SetBool(jv::ShutdownEnabled, false);
  ShutdownJob(L"Ohne").Delete(jv::ShutdownEnabled);        // absent counts as false
  ShutdownJob(L"Wochenende").SetBool(L"OnMonday", false);  // not on Mondays
  ShutdownJob(L"Erst");
  ShutdownJob(L"Weg");
  reg_.DeleteTree(JobKeyPath(*JobName::Make(L"Weg")));  // gone since the list was built
  std::vector<JobListEntry> list;
  for (const wchar_t* caption : {L"Erst", L"Aus", L"Nein", L"Ohne", L"Wochenende", L"Weg", L"Zuletzt"}) {
    list.emplace_back().caption = caption;
    list.back().status = caption == std::wstring(L"Aus") ? L"Inaktiv" : L"Manuell";
  }

  EXPECT_EQ(Texts(ShutdownJobs(list, reg_, clock_, strings_)), (std::vector<std::wstring>{L"Erst", L"Zuletzt"}));
  // An empty list gives no jobs.
  EXPECT_TRUE(ShutdownJobs({}, reg_, clock_, strings_).empty());
}

TEST_F(ShutdownJobsTest, TheBlockReasonIsTheRunningTextCutTo254Characters) {
  strings_.Set(1, L"Es wird gerade eine Synchronisation durchgef\u00FChrt.");
  EXPECT_EQ(ShutdownBlockReasonText(strings_), L"Es wird gerade eine Synchronisation durchgef\u00FChrt.");
  strings_.Set(1, std::wstring(300, L'x'));
  // A 300-character text is cut to its first 254.
  EXPECT_EQ(ShutdownBlockReasonText(strings_), std::wstring(254, L'x'));
}

// Records the answer's steps in order.
class RecordingSessionEndHost final : public SessionEndHost {
 public:
  // Reports true once and false afterwards, which models "the first query since the last timer
  // tick".
  bool TakeFirstCall() override {
    const bool was = firstCall;
    firstCall = false;
    return was;
  }
  void StopJobTimer() override { events.push_back(L"stop job timer"); }
  bool ShutdownJobWaits() override { return jobWaits; }
  void BlockSessionEnd() override { events.push_back(L"block"); }
  void StartShutdownTimer() override { events.push_back(L"start shutdown timer"); }
  void EndProgram() override { events.push_back(L"end program"); }

  bool firstCall = true;
  bool jobWaits = false;
  std::vector<std::wstring> events;
};

TEST(SessionEndQuery, TheFirstQueryAfterATickDecidesBetweenWaitingAndEnding) {
  struct Case {
    const char* what;
    bool firstCall;
    bool running;
    bool jobWaits;
    SessionEndAnswer answer;
    std::vector<std::wstring> events;
  };
  // Without a first call, the answer is Wait with no steps. A running sync only blocks, because
  // the run ends the program itself. A waiting job stops the job timer, blocks and starts the
  // shutdown timer. Otherwise the job timer stops, the program ends and the answer is MayEnd.
  const Case cases[] = {
      {"no tick since the last query", false, false, true, SessionEndAnswer::Wait, {}},
      {"no tick, a run in progress", false, true, false, SessionEndAnswer::Wait, {}},
      {"a run in progress ends the program itself", true, true, true, SessionEndAnswer::Wait, {L"block"}},
      {"a shutdown job waits", true, false, true, SessionEndAnswer::Wait,
       {L"stop job timer", L"block", L"start shutdown timer"}},
      {"nothing to do", true, false, false, SessionEndAnswer::MayEnd, {L"stop job timer", L"end program"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunState state;
    state.IsSynchronisation = c.running;
    RecordingSessionEndHost host;
    host.firstCall = c.firstCall;
    host.jobWaits = c.jobWaits;

    EXPECT_EQ(AnswerSessionEndQuery(state, host), c.answer);
    EXPECT_EQ(host.events, c.events);
    EXPECT_TRUE(state.IsShutdown) << "every query marks the end of the session";
    EXPECT_FALSE(host.firstCall);
  }
}

TEST(SessionEndQuery, ASecondQueryBeforeTheNextTickHasNoOtherEffect) {
  RunState state;
  RecordingSessionEndHost host;
  // The first query consumes firstCall and may end. The second must then wait and do nothing else.
  EXPECT_EQ(AnswerSessionEndQuery(state, host), SessionEndAnswer::MayEnd);
  host.events.clear();
  EXPECT_EQ(AnswerSessionEndQuery(state, host), SessionEndAnswer::Wait);
  EXPECT_TRUE(host.events.empty());
}

// Three jobs run in turn, with the queue count falling 3, 2, 1. Only "Frage" asks: RunNow runs it
// and writes no next start, Skip writes its next regular start (Tuesday 07:15), and Later 30 shows
// "30 Min." and writes a start 30 minutes on (10:00).
TEST_F(ShutdownJobsTest, EachJobGoesThroughTheConfirmedStartAndTheLastRunEmptiesTheQueue) {
  struct Case {
    StartAnswer answer;  // of the job that asks, "Frage"
    std::vector<std::wstring> events;
    double nextSync;  // of "Frage"; 0: not written
  };
  // "Frage" starts at 07:15 on weekdays; Monday's start has passed, so its
  // next regular start is Tuesday 07:15.
  const Case cases[] = {
      {{StartChoice::RunNow},
       {L"status Erst: L\u00E4uft", L"run Erst queue 3", L"next start Erst", L"status Frage: L\u00E4uft",
        L"run Frage queue 2", L"next start Frage", L"status Letzt: L\u00E4uft", L"run Letzt queue 1",
        L"next start Letzt"},
       0},
      {{StartChoice::Skip},
       {L"status Erst: L\u00E4uft", L"run Erst queue 3", L"next start Erst", L"status Letzt: L\u00E4uft",
        L"run Letzt queue 1", L"next start Letzt"},
       At(2026, 12, 15, 7, 15)},
      {{StartChoice::Later, 30},
       {L"status Erst: L\u00E4uft", L"run Erst queue 3", L"next start Erst", L"status Frage: 30 Min.",
        L"status Letzt: L\u00E4uft", L"run Letzt queue 1", L"next start Letzt"},
       At(2026, 12, 14, 10, 0)},
  };
  for (const Case& c : cases) {
    MemoryRegistry reg;
    const RegValues asking(reg, JobKeyPath(*JobName::Make(L"Frage")));
    asking.SetBool(jv::Confirm, true);
    asking.SetBool(jv::TimeEnabled, true);
    asking.SetText(jv::Time, L"07:15");
    ScriptedConfirmDialog dialog;
    dialog.reply = ConfirmReply{c.answer, false};
    RunState state;
    // The leftover 7 must not matter: the count is set from the three jobs and ends at 0.
    state.SyncsInQueue = 7;  // left over from an earlier batch
    RecordingStartHost host(state);

    RunShutdownJobs({*JobName::Make(L"Erst"), *JobName::Make(L"Frage"), *JobName::Make(L"Letzt")},
                    {reg, clock_, strings_, state, dialog, host});

    EXPECT_EQ(host.events, c.events);
    EXPECT_EQ(dialog.labels, std::vector<std::wstring>{L"Auftrag 'Frage' ist dran."});
    EXPECT_EQ(state.SyncsInQueue, 0);
    ExpectNextSync(asking, c.nextSync);
  }
}

// When the last job is skipped, no run ends the batch. RunShutdownJobs must empty the queue itself
// and leave the power action chosen on the progress panel untouched.
TEST_F(ShutdownJobsTest, ASkippedLastJobEmptiesTheQueueAndThePowerChoiceStays) {
  ShutdownJob(L"Letzt").SetBool(jv::Confirm, true);
  dialog_.reply = ConfirmReply{{StartChoice::Skip}, false};
  state_.SelectedPowerAction = PowerAction::ShutDown;  // chosen on the progress panel

  RunShutdownJobs({*JobName::Make(L"Erst"), *JobName::Make(L"Letzt")},
                  {reg_, clock_, strings_, state_, dialog_, host_});

  EXPECT_EQ(host_.events,
            (std::vector<std::wstring>{L"status Erst: L\u00E4uft", L"run Erst queue 2", L"next start Erst"}));
  EXPECT_EQ(state_.SyncsInQueue, 0) << "no run ends the batch, so the timer's tick ends the program";
  EXPECT_EQ(state_.SelectedPowerAction, PowerAction::ShutDown);
}

}  // namespace
}  // namespace mv::test
