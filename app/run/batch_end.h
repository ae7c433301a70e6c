#pragma once
// The end of a run as far as the batch is concerned: the follow-up job, and
// after the last run of the batch the power action and the program's end.

#include "app/run/run_hooks.h"

namespace mv {

// When the run's actions were wanted (it was not cancelled, or the job runs
// its actions even then), the follow-up job runs first. When no run of the
// batch is left afterwards: a shutdown of Windows in progress gets the
// program's shutdown-block reason withdrawn, the selected power action is
// carried out (and then deselected, so that it happens once per batch), and
// the program ends when Windows is shutting down or an end-the-program
// action ran. A cancelled run without its actions reaches the power action
// and the program's end only when Windows is shutting down.
void FinishRunOfBatch(RunHooks& hooks, RunState& state, bool actionsWanted);

}  // namespace mv
