/*
 * Carries out the Windows side of the run hooks: power requests through SetThreadExecutionState,
 * and next start dates.
 */
#include "app/shell/program_run_hooks_win.h"

#include <windows.h>

#include "app/automation/calendar.h"

namespace mv {

void ProgramRunHooks::KeepSystemRunning() {
  SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_AWAYMODE_REQUIRED);
}

void ProgramRunHooks::ReleaseSystemRunning() { SetThreadExecutionState(ES_CONTINUOUS); }

// Builds a fresh calendar over the held registry and clock for each call.
double ProgramRunHooks::NextStartDate(const JobName& job) { return ScheduleCalendar(registry_, clock_).GetJobDate(job); }

}  // namespace mv
