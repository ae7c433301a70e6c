#pragma once
// A main program for starts outside the job timer (the command line, the
// start with Windows, devices): records, in order, what the start asks of it,
// and with each run the batch count it ran with.

#include <string>
#include <vector>

#include "app/automation/job_start_host.h"
#include "app/run/run_state.h"

namespace mv::test {

class RecordingStartHost final : public JobStartHost {
 public:
  explicit RecordingStartHost(const RunState& state) : state_(state) {}
  void StopJobTimer() override { events.push_back(L"stop timer"); }
  void StartJobTimerIfStopped() override { events.push_back(L"start timer"); }
  void SetJobStatus(const std::wstring& jobName, const std::wstring& text) override {
    events.push_back(L"status " + jobName + L": " + text);
  }
  void ShowNextStart(const std::wstring& jobName) override { events.push_back(L"next start " + jobName); }
  void ExecuteSynchronisation(const JobName& job) override {
    events.push_back(L"run " + job.Text() + L" queue " + std::to_wstring(state_.SyncsInQueue));
  }
  std::vector<std::wstring> events;

 private:
  const RunState& state_;
};

}  // namespace mv::test
