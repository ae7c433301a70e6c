/*
 * Handles the tray's quit command: it asks only while a run is in progress, cancels that run on
 * Yes, then ends the program.
 */
#include "app/shell/quit_command.h"

#include "app/shell/run_guard.h"

namespace mv {

bool QuitProgram(RunState& state, const LangStrings& strings, QuitQuestion& question, ProgramShell& shell) {
  if (state.IsSynchronisation) {
    if (!question.AskYesNo(QuitQuestionText(strings))) return false;
    state.PreviewClicked = PreviewAnswer::Cancel;
    shell.CancelRun();
  }
  shell.EndProgram();
  return true;
}

}  // namespace mv
