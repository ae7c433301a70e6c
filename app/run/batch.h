#pragma once
// A batch: the runs started together by one command, after the last of which
// the chosen power action is carried out. Every job of the batch counts it
// down once, whether its run starts or not, so that the last run that starts
// ends with the count at 0.

#include "app/run/run_state.h"

namespace mv {

// A batch of `jobCount` runs begins: no power action is chosen yet, and each
// run's start counts the batch down. A single run started on its own (from the
// tray or the command line) is a batch of 0: its start clears the power action.
void BeginBatch(RunState& state, int jobCount);

// A run starts: outside a batch (a count of 0) the power action is cleared,
// within one the count goes down by one.
void CountRunIntoBatch(RunState& state);

// A job of the batch whose run does not start (refused while another run is
// in progress, or with no one to run it) counts the batch down as its run
// would have; the chosen power action stays.
void CountSkippedRun(RunState& state);

}  // namespace mv
