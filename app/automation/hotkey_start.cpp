/*
 * Looks up the job by hotkey identifier. Only while the job timer runs does it stop the timer, run
 * the job, show the next start and restart the timer.
 */
#include "app/automation/hotkey_start.h"

#include "app/automation/hotkey_jobs.h"

namespace mv {

bool StartJobByHotkey(std::int64_t hotkeyId, const HotkeyStartServices& services) {
  const std::optional<JobName> job = JobOfHotkeyId(services.registry, hotkeyId);
  if (!job) return false;
  HotkeyStartHost& host = services.host;
  if (!host.JobTimerRunning()) return false;
  host.StopJobTimer();
  services.runState.SyncsInQueue = 0;
  host.SetJobStatus(job->Text(), services.strings.Str(Msg::Running));
  host.ExecuteSynchronisation(*job);
  host.ShowNextStart(job->Text());
  host.StartJobTimerIfStopped();
  return true;
}

}  // namespace mv
