#pragma once
// The places of a run where other features take part: the job's actions
// before and after the run, the follow-up job, the folder watchers, the
// request to keep the system running, the shutdown-block reason, the power
// action and ending the program. The run calls them at fixed steps; what
// happens there is the business of the implementation.

#include <cstdint>

#include "app/jobs/job_name.h"
#include "app/run/run_state.h"

namespace mv {

class RunHooks {
 public:
  virtual ~RunHooks() = default;

  // The job's before-actions; an action may cancel the run by setting
  // state.CancelSynchronisation.
  virtual void RunBeforeActions(const JobName& job, RunState& state) = 0;
  // The job's after-actions.
  virtual void RunAfterActions(const JobName& job, RunState& state) = 0;
  // Runs the follow-up job an after-action of the run just ended chose, if
  // any; the run's own work is complete and IsSynchronisation is clear then.
  virtual void RunFollowUpJob(RunState& state) = 0;
  // Whether an end-the-program action ran in the run just ended.
  virtual bool EndProgramActionRan() = 0;

  // The job's folder watchers: stopped for the run so that its own writes do
  // not fire them, started again at its end after `startPauseMs`.
  virtual void StopFolderWatchers(const JobName& job) = 0;
  virtual void StartFolderWatchers(const JobName& job, std::uint32_t startPauseMs) = 0;

  // Asks the system to stay running (no sleep, away mode) for the run, and
  // withdraws that request.
  virtual void KeepSystemRunning() = 0;
  virtual void ReleaseSystemRunning() = 0;

  // Withdraws the reason by which the program holds up a system shutdown.
  virtual void WithdrawShutdownBlockReason() = 0;
  // Puts the computer to standby, shuts it down or restarts it.
  virtual void CarryOutPowerAction(PowerAction action) = 0;
  // Ends the application (after a shutdown began or an action asked for it).
  virtual void EndApplication() = 0;

  // The job's next start as the schedule sets it (an OLE date), written into
  // the job at the end of its run.
  virtual double NextStartDate(const JobName& job) = 0;
};

}  // namespace mv
