#pragma once
// The first steps of a run: taking over the run state, reading the job and
// setting the stage (progress panel, folder watchers, system state).

#include "app/run/active_run_win.h"

namespace mv {

// Marks the run as in progress, lets the tray icon cycle, resets the run
// state, writes the log's start entry and starts the report list with "---".
// The batch was counted down before (ExecuteSynchronisation).
void StartRun(ActiveRun& run);

// Reads the job's settings. False (the run is to end) after recording Str151
// or Str152 for a missing folder, or Str61 and the value's name for a missing
// required value; the run is cancelled then.
bool ReadJob(ActiveRun& run, PreviewType previewType);

// Restarts the interval countdown, shows the progress panel, stops the job's
// folder watchers, keeps the system running and settles the copying of
// access rights. False (the run is cancelled, nothing recorded) when the job
// copies in neither direction.
bool SetTheStage(ActiveRun& run);

}  // namespace mv
