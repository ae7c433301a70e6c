#pragma once
// The quit command of the tray menu: ends the program, after asking when a
// run is in progress.

#include <string>

#include "app/run/run_state.h"
#include "app/shell/program_shell.h"
#include "common/language.h"

namespace mv {

// The question before quitting during a run (a system-modal Yes/No box titled
// "Mirrovantica", brought to the front): true for Yes.
class QuitQuestion {
 public:
  virtual ~QuitQuestion() = default;
  virtual bool AskYesNo(const std::wstring& text) = 0;
};

// Idle: ends the program. During a run: asks QuitQuestionText; on Yes the
// preview counts as left (PreviewClicked Cancel), the run is cancelled and
// the program ends; on No nothing changes. Returns whether the program ends.
bool QuitProgram(RunState& state, const LangStrings& strings, QuitQuestion& question, ProgramShell& shell);

}  // namespace mv
