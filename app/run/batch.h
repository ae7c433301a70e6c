#pragma once
// A batch: the runs started together by one command, after the last of which
// the chosen power action is carried out.

#include "app/run/run_state.h"

namespace mv {

// A batch of `jobCount` runs begins: no power action is chosen yet, and each
// run's start counts the batch down. A single run started on its own (from the
// tray or the command line) is a batch of 0: its start clears the power action.
void BeginBatch(RunState& state, int jobCount);

}  // namespace mv
