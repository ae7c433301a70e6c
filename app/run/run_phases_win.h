#pragma once
// The phases of a run after its scan: each walks the scanned lists, decides
// per item and carries the decision out, or lists it when the preview is on.
// Every phase returns early when the run is cancelled; failures of single
// items are recorded in the run's lists and the phase goes on.

#include "app/run/run_context_win.h"

namespace mv {

// Creates the folders missing on a target side (or lists them).
void RunFolderPhase(RunContext& run);
// Decides and handles every file, asking conflict questions where the rules
// cannot decide, and keeps the two-way state up to date.
void RunFilePhase(RunContext& run);
// Removes surplus folders, walking the folder list backwards (or lists them).
void RunFolderDeletionPhase(RunContext& run);
// Carries out the checked preview entries: the new list and the edit list
// first to last, then the delete list last to first.
void ExecutePreview(RunContext& run);
// Removes the state entries of files neither seen in this run nor existing.
void PruneTwoWayState(RunContext& run);
// Carries folder attributes and time stamps across.
void RunAttributePhase(RunContext& run);

}  // namespace mv
