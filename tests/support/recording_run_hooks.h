#pragma once
// Run hooks and a program starter for tests: each records what the run asked
// of it, in order, as short texts ("before", "power 2", ...).

#include <functional>
#include <string>
#include <vector>

#include "app/run/program_starter_win.h"
#include "app/run/run_hooks.h"

namespace mv::test {

class RecordingRunHooks final : public RunHooks {
 public:
  void RunBeforeActions(const JobName& job, RunState& state) override {
    calls.push_back(L"before " + job.Text());
    if (onBeforeActions) onBeforeActions(state);
  }
  void RunAfterActions(const JobName& job, RunState&) override { calls.push_back(L"after " + job.Text()); }
  void RunFollowUpJob(RunState&) override { calls.push_back(L"follow-up"); }
  bool EndProgramActionRan() override { return endProgramActionRan; }
  void StopFolderWatchers(const JobName& job) override { calls.push_back(L"stop watchers " + job.Text()); }
  void StartFolderWatchers(const JobName& job, std::uint32_t startPauseMs) override {
    calls.push_back(L"start watchers " + job.Text() + L" " + std::to_wstring(startPauseMs));
  }
  void KeepSystemRunning() override { calls.push_back(L"keep running"); }
  void ReleaseSystemRunning() override { calls.push_back(L"release running"); }
  void WithdrawShutdownBlockReason() override { calls.push_back(L"withdraw shutdown block"); }
  void CarryOutPowerAction(PowerAction action) override {
    calls.push_back(L"power " + std::to_wstring(static_cast<int>(action)));
  }
  void EndApplication() override { calls.push_back(L"end application"); }
  double NextStartDate(const JobName& job) override { return nextStartDate ? nextStartDate(job) : 0.0; }

  // Whether a call with exactly this text was recorded.
  bool Called(const std::wstring& call) const {
    for (const std::wstring& c : calls) {
      if (c == call) return true;
    }
    return false;
  }

  std::vector<std::wstring> calls;
  bool endProgramActionRan = false;
  std::function<void(RunState&)> onBeforeActions;
  // The next start the run is told; 0 without it.
  std::function<double(const JobName&)> nextStartDate;
};

class RecordingProgramStarter final : public ProgramStarter {
 public:
  struct Started {
    std::wstring file;
    std::wstring params;
    ProgramWindow window;
    ProgramWait wait;
  };
  int Start(const std::wstring& file, const std::wstring& params, ProgramWindow window, ProgramWait wait,
            const std::function<void()>&) override {
    started.push_back({file, params, window, wait});
    if (onStart) onStart(file);
    return result;
  }

  std::vector<Started> started;
  std::function<void(const std::wstring& file)> onStart;
  int result = 0;  // what Start returns; -1 says the start failed
};

}  // namespace mv::test
