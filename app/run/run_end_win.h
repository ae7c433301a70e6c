#pragma once
// The end every run goes through, however far it got: the state file, the
// shadow copy, the report and the log, the job's outcome values, the actions
// after the run, the folder watchers, the window back at rest, and at the end
// of a batch the power action.

#include "app/run/active_run_win.h"

namespace mv {

void EndRun(ActiveRun& run);

}  // namespace mv
