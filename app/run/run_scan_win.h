#pragma once
// From the two-way state to the scanned lists: loads the state of a two-way
// job, reads the job's filters, builds the run's context and scans both
// folders into its lists.

#include "app/run/active_run_win.h"

namespace mv {

// Two-way jobs with the all-files criterion: loads the job's state file into
// run.twoWay. Without a readable file the state starts empty and surplus items
// are not deleted in this run. Other jobs have no two-way state.
void LoadTwoWayState(ActiveRun& run);

// Reads the job's include and exclude lists into the run's context.
void ReadFilters(ActiveRun& run);

// Scans Folder 1, then Folder 2, into the context's lists: with the two-sided
// scan each entry tells what each side holds, else the keys are plain paths.
// Deletes the temporary files of broken-off copies that the scans met (they
// are never listed). Then sizes the total progress bar and drops the file count of a folder that
// is no source. False when the run is to end: a scan was cancelled or failed
// (its message recorded, the run cancelled).
bool ScanJobFolders(ActiveRun& run);

}  // namespace mv
