/*
 * Walks a copy of the job list and, for each job that waits for the event, hands the confirmed
 * start's answer to the caller's callback.
 */
#include "app/shell/event_start.h"

#include "app/automation/calendar.h"
#include "app/jobs/job_values.h"

namespace mv {

bool AskWaitingJobs(std::vector<JobListEntry> entries, const WaitsForEvent& waits, const EventAnswer& answered,
                    const ParamLinkServices& services) {
  ScheduleCalendar calendar(services.registry, services.clock);
  bool asked = false;
  for (const JobListEntry& entry : entries) {
    // Entries whose caption is no valid job key name are skipped, and so are entries that show the
    // inactive text.
    const std::optional<JobName> job = JobName::FromKeyName(entry.caption);
    if (!job || entry.status == services.strings.Str(Msg::Inactive)) continue;
    const RegValues values(services.registry, JobKeyPath(*job));
    // The calendar is consulted only for jobs that wait for the event.
    if (!waits(values) || !calendar.IsJobDay(*job, services.clock.Now())) continue;
    // The timer is stopped before every question, not once; the caller starts it again when true
    // comes back.
    services.host.StopJobTimer();
    asked = true;
    answered(*job, values, ConfirmedStart(values, entry.caption, services.strings, services.confirmDialog));
  }
  return asked;
}

}  // namespace mv
