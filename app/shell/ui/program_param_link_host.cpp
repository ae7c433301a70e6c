/*
 * Answers the job starts of the command line and the hotkeys by forwarding to the main program:
 * the timer's query and switch, the job list's status and next-start texts, and the run itself.
 */
#include "app/shell/ui/program_param_link_host.h"

#include "app/shell/ui/main_program_win.h"

namespace mv {

bool ProgramParamLinkHost::JobTimerRunning() { return program_.JobTimerRunning(); }

void ProgramParamLinkHost::StopJobTimer() { program_.SetJobTimerEnabled(false); }

// Calls SetJobTimerEnabled(true) without first checking whether the timer already runs.
void ProgramParamLinkHost::StartJobTimerIfStopped() { program_.SetJobTimerEnabled(true); }

void ProgramParamLinkHost::SetJobStatus(const std::wstring& jobName, const std::wstring& text) {
  program_.JobList().SetStatusText(jobName, text);
}

void ProgramParamLinkHost::ShowNextStart(const std::wstring& jobName) { program_.JobList().SetMinutesText(jobName); }

void ProgramParamLinkHost::ExecuteSynchronisation(const JobName& job) { program_.RunJob(job); }

}  // namespace mv
