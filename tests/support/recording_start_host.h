#pragma once
// A job start host for tests that records, in order, what a start outside the
// job timer asks of the main program ("stop timer", "status A: text",
// "run A queue 2", ...). A run counts its batch down as the real run does
// when it starts. Also the check of the "NextSync" such a start writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/automation/job_start_host.h"
#include "app/jobs/job_values.h"
#include "app/run/batch.h"
#include "app/run/run_state.h"
#include "common/reg_values.h"

namespace mv::test {

class RecordingStartHost final : public JobStartHost {
 public:
  explicit RecordingStartHost(RunState& state) : state_(state) {}
  void StopJobTimer() override { events.push_back(L"stop timer"); }
  void StartJobTimerIfStopped() override { events.push_back(L"start timer"); }
  void SetJobStatus(const std::wstring& jobName, const std::wstring& text) override {
    events.push_back(L"status " + jobName + L": " + text);
  }
  void ShowNextStart(const std::wstring& jobName) override { events.push_back(L"next start " + jobName); }
  // Records the queue as the run finds it.
  void ExecuteSynchronisation(const JobName& job) override {
    events.push_back(L"run " + job.Text() + L" queue " + std::to_wstring(state_.SyncsInQueue));
    CountRunIntoBatch(state_);
  }
  std::vector<std::wstring> events;

 private:
  RunState& state_;
};

// `expected` 0 stands for "not written".
inline void ExpectNextSync(const RegValues& job, double expected) {
  if (expected == 0) {
    EXPECT_FALSE(job.Exists(jv::NextSync));
  } else {
    EXPECT_NEAR(job.DateOr(jv::NextSync, 0), expected, 1e-8);
  }
}

}  // namespace mv::test
