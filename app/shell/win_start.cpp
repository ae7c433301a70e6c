/*
 * Hands the job list to AskWaitingJobs with a filter on "StartEnabled" (false when unset) and an
 * answer handler, then restarts the job timer.
 */
#include "app/shell/win_start.h"

#include "app/automation/calendar.h"
#include "app/jobs/job_values.h"
#include "app/shell/event_start.h"

namespace mv {

void RunWinStartJobs(std::vector<JobListEntry> entries, const ParamLinkServices& services) {
  AskWaitingJobs(
      std::move(entries), [](const RegValues& job) { return job.BoolOr(jv::StartEnabled, false); },
      [&services](const JobName& job, const RegValues& values, const StartAnswer& answer) {
        // Any answer but run now postpones the job to its next calendar date.
        if (answer.choice == StartChoice::RunNow)
          RunConfirmedJob(job, services);
        else
          values.SetDate(jv::NextSync, ScheduleCalendar(services.registry, services.clock).GetJobDate(job));
      },
      services);
  services.host.StartJobTimerIfStopped();
}

}  // namespace mv
