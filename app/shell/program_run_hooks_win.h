#pragma once
// The run hooks of the program as it stands: the system is kept running for
// the duration of a run, the next start comes from the schedule, the job's
// folder watchers stop for the run and start again after it, and a batch that
// ends after Windows asked to end the session withdraws the shutdown-block
// reason and ends the program. The job actions, the follow-up job and the
// power action go to the program's job actions once they are set.

#include <functional>

#include "app/run/job_actions_run.h"
#include "app/run/run_hooks.h"
#include "common/clock.h"
#include "common/registry.h"

namespace mv {

class ProgramRunHooks final : public RunHooks {
 public:
  ProgramRunHooks(Registry& registry, Clock& clock) : registry_(registry), clock_(clock) {}

  // The job actions (not owned); without them a run behaves as for a job
  // without actions and a batch ends without a power action.
  void SetJobActions(JobActionsRun* actions) {
    actions_ = actions;
    HandMailerToActions();
  }
  // The program's report mailer (not owned); without one every mail action
  // fails as a mail the server refused does.
  void SetReportMailer(ReportMailer* mailer) {
    mailer_ = mailer;
    HandMailerToActions();
  }
  void RunBeforeActions(const JobName& job, RunState& state) override {
    if (actions_) actions_->RunBeforeActions(job, state);
  }
  void RunAfterActions(const JobName& job, RunState& state) override {
    if (actions_) actions_->RunAfterActions(job, state);
  }
  void RunFollowUpJob(RunState& state) override {
    if (actions_) actions_->RunFollowUpJob(state);
  }
  bool EndProgramActionRan() override { return actions_ && actions_->EndProgramActionRan(); }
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
  // The owner of the shutdown-block reason and of the program's end; without
  // them the two hooks do nothing.
  void SetProgramEnd(std::function<void()> withdrawBlockReason, std::function<void()> endApplication) {
    withdrawBlockReason_ = std::move(withdrawBlockReason);
    endApplication_ = std::move(endApplication);
  }
  void WithdrawShutdownBlockReason() override {
    if (withdrawBlockReason_) withdrawBlockReason_();
  }
  void CarryOutPowerAction(PowerAction action) override {
    if (actions_) actions_->CarryOutPowerAction(action);
  }
  void EndApplication() override {
    if (endApplication_) endApplication_();
  }
  // The schedule calendar's next start of the job.
  double NextStartDate(const JobName& job) override;

 private:
  void HandMailerToActions() {
    if (actions_) actions_->SetReportMailer(mailer_);
  }

  Registry& registry_;
  Clock& clock_;
  std::function<void(const JobName&)> stopWatchers_;
  std::function<void(const JobName&, std::uint32_t)> startWatchers_;
  std::function<void()> withdrawBlockReason_;
  std::function<void()> endApplication_;
  JobActionsRun* actions_ = nullptr;
  ReportMailer* mailer_ = nullptr;
};

}  // namespace mv
