/*
 * Starts the jobs named on a command line. For each name, ParseParamLink stops the job timer and
 * asks the confirmation dialog. The answer either runs the job at once in a new batch or moves the
 * job's next start. After the last name the timer is started again if it is stopped. RunJobOfBatch
 * shows the job as running, synchronises it and then shows its next start.
 */
#include "app/shell/param_link.h"

#include "app/automation/calendar.h"
#include "app/jobs/job_values.h"
#include "app/run/batch.h"
#include "app/shell/command_line.h"
#include "common/ole_date.h"

namespace mv {
namespace {

void StartNamedJob(const std::wstring& name, const ParamLinkServices& s) {
  // A name must name exactly one key below Jobs: an empty one would name the
  // Jobs key itself and one with a backslash a key further down.
  const std::optional<JobName> job = JobName::FromKeyName(name);
  // A name that is not a valid key name, or whose job key does not exist, is skipped without a
  // message.
  if (!job || !s.registry.KeyExists(JobKeyPath(*job))) return;
  const RegValues values(s.registry, JobKeyPath(*job));
  const StartAnswer answer = ConfirmedStart(values, name, s.strings, s.confirmDialog);
  if (answer.choice == StartChoice::RunNow)
    RunConfirmedJob(*job, s);
  else
    PutOffStart(*job, answer, values, s);
}

}  // namespace

void RunConfirmedJob(const JobName& job, const ParamLinkServices& services) {
  // A new batch is begun before the job runs; RunJobOfBatch on its own runs the job without
  // beginning a batch.
  BeginBatch(services.runState, 0);
  RunJobOfBatch(job, services);
}

void RunJobOfBatch(const JobName& job, const ParamLinkServices& services) {
  services.host.SetJobStatus(job.Text(), services.strings.Str(Msg::Running));
  services.host.ExecuteSynchronisation(job);
  services.host.ShowNextStart(job.Text());
}

void PutOffStart(const JobName& job, const StartAnswer& answer, const RegValues& values,
                 const ParamLinkServices& services) {
  switch (answer.choice) {
    case StartChoice::RunNow:
      break;
    case StartChoice::Skip:
      // Skip sets the next start to the schedule's next date for the job, so the job waits for its
      // regular time.
      values.SetDate(jv::NextSync, ScheduleCalendar(services.registry, services.clock).GetJobDate(job));
      break;
    case StartChoice::Later:
      values.SetDate(jv::NextSync, services.clock.Now() + answer.laterMinutes / kMinutesPerDay);
      services.host.SetJobStatus(job.Text(),
                                 std::to_wstring(answer.laterMinutes) + services.strings.Str(Msg::MinutesUnit));
      break;
  }
}

void ParseParamLink(std::wstring_view commandLine, const ParamLinkServices& services) {
  for (const std::wstring& name : ParseParamLinkNames(commandLine)) {
    services.host.StopJobTimer();
    StartNamedJob(name, services);
  }
  // This runs once after all names, and also when the command line names no job at all.
  services.host.StartJobTimerIfStopped();
}

}  // namespace mv
