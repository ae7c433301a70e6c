/*
 * Handles the end of the Windows session. It picks the active jobs that have shutdown runs enabled
 * and are due today. It decides whether the session may end or must wait. It runs the chosen jobs
 * as one batch through the confirmed start.
 */
#include "app/shell/shutdown_jobs.h"

#include "app/automation/calendar.h"
#include "app/automation/confirmed_start.h"
#include "app/jobs/job_values.h"
#include "app/run/batch.h"
#include "common/reg_values.h"

namespace mv {

std::wstring ShutdownBlockReasonText(const LangStrings& strings) {
  // Cut to kShutdownBlockReasonMaxChars characters; a shorter text is kept whole.
  return strings.Str(Msg::SyncInProgress).substr(0, kShutdownBlockReasonMaxChars);
}

std::vector<JobName> ShutdownJobs(const std::vector<JobListEntry>& entries, Registry& registry, Clock& clock,
                                  const LangStrings& strings) {
  ScheduleCalendar calendar(registry, clock);
  std::vector<JobName> jobs;
  for (const JobListEntry& entry : entries) {
    const std::optional<JobName> job = JobName::FromKeyName(entry.caption);
    // Skips captions that are no job key name and entries whose status shows the inactive text.
    if (!job || entry.status == strings.Str(Msg::Inactive)) continue;
    const RegValues values(registry, JobKeyPath(*job));
    if (values.BoolOr(jv::ShutdownEnabled, false) && calendar.IsJobDay(*job, clock.Now())) jobs.push_back(*job);
  }
  return jobs;
}

SessionEndAnswer AnswerSessionEndQuery(RunState& state, SessionEndHost& host) {
  state.IsShutdown = true;
  // Only the first query does the work; later ones just wait, with IsShutdown already set.
  if (!host.TakeFirstCall()) return SessionEndAnswer::Wait;
  if (state.IsSynchronisation) {
    host.BlockSessionEnd();
    return SessionEndAnswer::Wait;
  }
  host.StopJobTimer();
  // A waiting shutdown job keeps the session blocked and leaves its start to the shutdown timer.
  if (host.ShutdownJobWaits()) {
    host.BlockSessionEnd();
    host.StartShutdownTimer();
    return SessionEndAnswer::Wait;
  }
  host.EndProgram();
  return SessionEndAnswer::MayEnd;
}

void RunShutdownJobs(const std::vector<JobName>& jobs, const ParamLinkServices& services) {
  // The whole batch is counted up front, so each job that runs now goes through RunJobOfBatch
  // rather than as a batch of its own.
  services.runState.SyncsInQueue = static_cast<int>(jobs.size());
  for (const JobName& job : jobs) {
    const RegValues values(services.registry, JobKeyPath(job));
    const StartAnswer answer = ConfirmedStart(values, job.Text(), services.strings, services.confirmDialog);
    if (answer.choice == StartChoice::RunNow) {
      RunJobOfBatch(job, services);
    } else {
      CountSkippedRun(services.runState);
      PutOffStart(job, answer, values, services);
    }
  }
}

}  // namespace mv
