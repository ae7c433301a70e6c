#include "app/shell/win_start.h"

#include "app/automation/calendar.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"

namespace mv {

void RunWinStartJobs(std::vector<JobListEntry> entries, const ParamLinkServices& services) {
  ScheduleCalendar calendar(services.registry, services.clock);
  for (const JobListEntry& entry : entries) {
    const std::optional<JobName> job = JobName::FromKeyName(entry.caption);
    if (!job || entry.status == services.strings.Str(Msg::Inactive)) continue;
    const RegValues values(services.registry, JobKeyPath(*job));
    if (!values.BoolOr(jv::StartEnabled, false) || !calendar.IsJobDay(*job, services.clock.Now())) continue;
    services.host.StopJobTimer();
    const StartAnswer answer = ConfirmedStart(values, entry.caption, services.strings, services.confirmDialog);
    if (answer.choice == StartChoice::RunNow)
      RunConfirmedJob(*job, services);
    else
      values.SetDate(jv::NextSync, calendar.GetJobDate(*job));
  }
  services.host.StartJobTimerIfStopped();
}

}  // namespace mv
