#pragma once
// The running program's side of a second start: the hand-over message makes
// it read the second start's command line and act on it.

#include "app/run/run_state.h"
#include "app/shell/program_shell.h"
#include "app/shell/startup_switches.h"
#include "common/registry.h"

namespace mv {

// Reads "HandleMsg" (a missing value counts as an empty command line) and
// carries out PlanHandOver: the visibility, then the named jobs, then the end
// of the program; during a run only "/cancel". Returns the message result, 1.
long MessageReceiver(Registry& reg, StartMinimized startMinimized, const RunState& state, ProgramShell& shell);

// Applies the visibility rule's answer; Unchanged does nothing.
void ApplyVisibility(Visibility visibility, ProgramShell& shell);

}  // namespace mv
