/*
 * Keeps the batch count in RunState: BeginBatch sets it, and each started or skipped job counts it
 * down, never below 0.
 */
#include "app/run/batch.h"

namespace mv {

void BeginBatch(RunState& state, int jobCount) {
  state.SelectedPowerAction = PowerAction::None;
  state.SyncsInQueue = jobCount;
}

void CountRunIntoBatch(RunState& state) {
  if (state.SyncsInQueue == 0) {
    state.SelectedPowerAction = PowerAction::None;
  } else {
    CountSkippedRun(state);
  }
}

void CountSkippedRun(RunState& state) {
  // At 0 the count stays 0, so a skipped run outside a batch changes nothing.
  if (state.SyncsInQueue > 0) --state.SyncsInQueue;
}

}  // namespace mv
