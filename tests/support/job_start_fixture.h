#pragma once
// The starts outside the job timer (the command line, the start with Windows,
// devices) on a Monday morning: a registry with the jobs, the texts the
// starts show, a start question with a scripted reply, and a main program
// that records what the starts ask of it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/automation/job_start_host.h"
#include "app/jobs/job_values.h"
#include "app/run/run_state.h"
#include "app/shell/param_link.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_start_host.h"
#include "tests/support/scripted_confirm_dialog.h"
#include "tests/support/test_clock.h"

namespace mv::test {

class JobStartFixture : public ::testing::Test {
 protected:
  JobStartFixture() {
    strings_.Set(18, L" Min.");
    strings_.Set(63, L"Inaktiv");
    strings_.Set(65, L"Wird durchgeführt...");
    strings_.Set(66, L"Auftrag '");
    strings_.Set(67, L"' hat den Synchronisationszeitpunkt erreicht.");
    state_.SyncsInQueue = 3;  // left over from an earlier batch
  }
  // The job's key, created when missing.
  RegValues Job(const std::wstring& name) {
    const RegValues job(reg_, JobKeyPath(*JobName::FromKeyName(name)));
    reg_.CreateKey(job.Path());
    return job;
  }
  ParamLinkServices Services() { return {reg_, clock_, strings_, state_, dialog_, host_}; }

  // An answer to the start question about the job "Job", what the start then
  // asks of the main program and the "NextSync" it writes (0: none).
  struct AnswerCase {
    StartAnswer answer;
    bool dontAskAgain;
    std::vector<std::wstring> events;
    double nextSync;
  };
  // Makes "Job" afresh, asking before it starts and starting at 07:15 on
  // weekdays (Monday's start has passed, so its next regular start is
  // Tuesday 07:15); lets `start` start it with the case's answer and checks
  // what the start did.
  void ExpectAnswer(const AnswerCase& c, const std::function<void()>& start) {
    reg_.DeleteTree(JobKeyPath(*JobName::Make(L"Job")));
    const RegValues job = Job(L"Job");
    job.SetBool(jv::Confirm, true);
    job.SetBool(jv::TimeEnabled, true);
    job.SetText(jv::Time, L"07:15");
    dialog_ = {};
    dialog_.reply = ConfirmReply{c.answer, c.dontAskAgain};
    host_.events.clear();

    start();

    EXPECT_EQ(host_.events, c.events);
    EXPECT_EQ(dialog_.labels, std::vector<std::wstring>{L"Auftrag 'Job' hat den Synchronisationszeitpunkt erreicht."});
    EXPECT_EQ(job.Bool(jv::Confirm), !c.dontAskAgain);
    ExpectNextSync(job, c.nextSync);
  }

  MemoryRegistry reg_;
  TestClock clock_{{.date = At(2026, 12, 14, 9, 30)}};  // a Monday
  LangStrings strings_;
  RunState state_;
  ScriptedConfirmDialog dialog_;
  RecordingStartHost host_{state_};
};

}  // namespace mv::test
