/*
 * Reads the job's action list from the registry afresh for each list and keeps the after-list's
 * outcome. It runs the named follow-up job through the host, and the chain of names in progress
 * blocks repeats.
 */
#include "app/run/job_actions_run.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/jobs/job_actions.h"

namespace mv {

void JobActionsRun::RunBeforeActions(const JobName& job, RunState& state) {
  RunBeforeList(ReadActions(registry_, job), state, services_);
}

void JobActionsRun::RunAfterActions(const JobName& job, RunState& state) {
  outcome_ = RunAfterList(ReadActions(registry_, job), state, services_);
}

void JobActionsRun::RunFollowUpJob(RunState& state) {
  // Taking the name clears it, so a second call without a new after-list does nothing.
  const std::wstring name = std::exchange(outcome_.followUpJob, {});
  if (name.empty() || std::ranges::find(followUpChain_, name) != followUpChain_.end()) return;
  const std::vector<std::wstring> jobs = host_.jobsInListOrder();
  const std::optional<JobName> job = JobName::Make(name);
  if (!job || std::ranges::find(jobs, name) == jobs.end()) return;
  // The follow-up's own after-list must not change what this run's end does.
  const bool endProgram = outcome_.endProgram;
  followUpChain_.push_back(name);
  ++state.SyncsInQueue;
  host_.setStatusText(name, services_.strings.Str(Msg::Running));
  // The nested run's after-list overwrites outcome_ and may call this method again, and that call
  // sees the chain.
  host_.runJob(*job);
  host_.setMinutesText(name);
  followUpChain_.pop_back();
  // Restores the saved end-program flag and drops any follow-up the nested run left.
  outcome_ = {.endProgram = endProgram, .followUpJob = {}};
}

void JobActionsRun::CarryOutPowerAction(PowerAction action) {
  switch (action) {
    case PowerAction::Restart: services_.system.MyExitWindows(WindowsExit::Restart); break;
    case PowerAction::ShutDown: services_.system.MyExitWindows(WindowsExit::PowerOff); break;
    case PowerAction::Standby: services_.system.Standby(); break;
    case PowerAction::None: break;
  }
}

}  // namespace mv
