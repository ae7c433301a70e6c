/*
 * Ends a run for the batch through the hooks: the follow-up job comes first, and once SyncsInQueue
 * is 0 the shutdown-block reason is withdrawn, the power action is carried out and the program may
 * end, in that order.
 */
#include "app/run/batch_end.h"

namespace mv {

namespace {

void EndOfBatch(RunHooks& hooks, RunState& state, bool endProgramActionRan) {
  if (state.IsShutdown) hooks.WithdrawShutdownBlockReason();
  const PowerAction power = state.SelectedPowerAction;
  // The action is read and cleared before the hook runs, so any later end of the batch finds None.
  state.SelectedPowerAction = PowerAction::None;
  hooks.CarryOutPowerAction(power);
  if (state.IsShutdown || endProgramActionRan) hooks.EndApplication();
}

}  // namespace

void FinishRunOfBatch(RunHooks& hooks, RunState& state, bool actionsWanted) {
  if (actionsWanted) {
    hooks.RunFollowUpJob(state);
    if (state.SyncsInQueue == 0) EndOfBatch(hooks, state, hooks.EndProgramActionRan());
  } else if (state.SyncsInQueue == 0 && state.IsShutdown) {
    EndOfBatch(hooks, state, false);
  }
}

}  // namespace mv
