#pragma once
// The run hooks of the program as it stands: the system is kept running for
// the duration of a run, and the next start comes from the schedule. The job actions, the follow-up job, the folder
// watchers, the shutdown-block reason, the power action and ending the
// program from a run are not part of the program yet; their hooks do nothing,
// so a run behaves as for a job without actions and a batch ends without a
// power action.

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
  void StopFolderWatchers(const JobName&) override {}
  void StartFolderWatchers(const JobName&, std::uint32_t) override {}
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
};

}  // namespace mv
