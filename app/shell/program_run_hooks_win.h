#pragma once
// The run hooks of the program as it stands: the system is kept running for
// the duration of a run, the next start comes from the schedule, and the
// job's folder watchers stop for the run and start again after it. The job
// actions, the follow-up job, the shutdown-block reason, the power action and
// ending the program from a run are not part of the program yet; their hooks
// do nothing, so a run behaves as for a job without actions and a batch ends
// without a power action.

#include <functional>

#include "app/run/run_hooks.h"
#include "common/clock.h"
#include "common/registry.h"

namespace mv {

class ProgramRunHooks final : public RunHooks {
 public:
  ProgramRunHooks(Registry& registry, Clock& clock) : registry_(registry), clock_(clock) {}

  void RunBeforeActions(const JobName&, RunState&) override {}
  void RunAfterActions(const JobName&, RunState&) override {}
  void RunFollowUpJob(RunState&) override {}
  bool EndProgramActionRan() override { return false; }
  // The folder watchers' owner; without them a run has no watchers to stop or start.
  void SetFolderWatchers(std::function<void(const JobName&)> stop,
                         std::function<void(const JobName&, std::uint32_t startPauseMs)> start) {
    stopWatchers_ = std::move(stop);
    startWatchers_ = std::move(start);
  }

  void StopFolderWatchers(const JobName& job) override {
    if (stopWatchers_) stopWatchers_(job);
  }
  void StartFolderWatchers(const JobName& job, std::uint32_t startPauseMs) override {
    if (startWatchers_) startWatchers_(job, startPauseMs);
  }
  // Continuous, system required, away mode required.
  void KeepSystemRunning() override;
  // Continuous only: the earlier request is withdrawn.
  void ReleaseSystemRunning() override;
  void WithdrawShutdownBlockReason() override {}
  void CarryOutPowerAction(PowerAction) override {}
  void EndApplication() override {}
  // The schedule calendar's next start of the job.
  double NextStartDate(const JobName& job) override;

 private:
  Registry& registry_;
  Clock& clock_;
  std::function<void(const JobName&)> stopWatchers_;
  std::function<void(const JobName&, std::uint32_t)> startWatchers_;
};

}  // namespace mv
