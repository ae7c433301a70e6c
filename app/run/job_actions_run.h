#pragma once
// A job's actions as the run's hooks carry them out: the job's action list is
// read afresh for each list, the after-list's end-program flag and follow-up
// job are kept for the end of the run, the follow-up job runs through the
// program, and the power action goes to the system.

#include <functional>
#include <string>
#include <vector>

#include "app/jobs/job_name.h"
#include "app/run/job_action_lists.h"
#include "common/registry.h"

namespace mv {

// What the program does for a follow-up job.
struct FollowUpJobHost {
  // The captions of the job list's entries, in list order.
  std::function<std::vector<std::wstring>()> jobsInListOrder;
  // The text of a job's status column.
  std::function<void(const std::wstring& job, const std::wstring& text)> setStatusText;
  // Runs the job with the preview as it says; returns when the run is done.
  std::function<void(const JobName& job)> runJob;
  // Puts the job's next-start text into its status column.
  std::function<void(const std::wstring& job)> setMinutesText;
};

class JobActionsRun {
 public:
  JobActionsRun(Registry& registry, JobActionServices services, FollowUpJobHost host)
      : registry_(registry), services_(std::move(services)), host_(std::move(host)) {}

  // The mailer of the mail actions (not owned); none makes every mail fail.
  void SetReportMailer(ReportMailer* mailer) { services_.mailer = mailer; }

  void RunBeforeActions(const JobName& job, RunState& state);
  void RunAfterActions(const JobName& job, RunState& state);
  // Runs the follow-up job the last after-list named: the first job-list
  // entry with that caption joins the batch and runs. A name that matches no
  // entry does nothing. Within one chain of follow-up jobs each job runs as a
  // follow-up at most once, so that jobs naming each other (or a job naming
  // itself) end after one more run each instead of running for ever.
  void RunFollowUpJob(RunState& state);
  bool EndProgramActionRan() const { return outcome_.endProgram; }
  // Restart and shut down ask Windows to end the session; standby suspends.
  void CarryOutPowerAction(PowerAction action);

 private:
  Registry& registry_;
  JobActionServices services_;
  FollowUpJobHost host_;
  AfterListOutcome outcome_;
  // The jobs run as follow-ups in the chain in progress; empty outside one.
  std::vector<std::wstring> followUpChain_;
};

}  // namespace mv
