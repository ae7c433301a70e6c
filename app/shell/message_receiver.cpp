/*
 * Carries out in the running instance what PlanHandOver derives from a second start's command
 * line. That command line is read from the program key, and the result also depends on the
 * start-minimized switch and on whether a synchronisation is running.
 */
#include "app/shell/message_receiver.h"

#include "app/shell/startup_values.h"
#include "common/reg_values.h"

namespace mv {

void ApplyVisibility(Visibility visibility, ProgramShell& shell) {
  if (visibility == Visibility::Show) shell.ShowMainWindow();
  if (visibility == Visibility::Hide) shell.HideMainWindow();
}

long MessageReceiver(Registry& reg, StartMinimized startMinimized, const RunState& state, ProgramShell& shell) {
  const std::wstring commandLine = RegValues(reg, kProgramKey).TextOr(kHandleMsgValue);
  // Only IsSynchronisation decides whether the plan treats the program as busy with a run.
  const RunActivity activity = state.IsSynchronisation ? RunActivity::Running : RunActivity::Idle;
  const HandOverPlan plan = PlanHandOver(commandLine, startMinimized, activity);
  if (plan.cancelRun) shell.CancelRun();
  ApplyVisibility(plan.visibility, shell);
  if (plan.runNamedJobs) shell.RunNamedJobs(commandLine);
  if (plan.exitAfterwards) shell.EndProgram();
  return 1;
}

}  // namespace mv
