#pragma once
// The runs the entry point gives the main program: each job runs with the
// product's run environment and the given run hooks.

#include <string>

#include "app/shell/run_environment_win.h"
#include "app/shell/ui/main_program_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {

// Everything passed in must outlive the program's runs.
inline JobRunner ProductJobRunner(Registry& registry, Clock& clock, RunHooks& hooks, const std::wstring& appData) {
  return [&registry, &clock, &hooks, appData](const JobRunRequest& run) {
    const RunEnvironment environment(registry, clock, run.view, run.state, run.strings, run.options, hooks, appData,
                                     ProgramDir());
    ExecuteSynchronisation(environment.Deps(), run.job, run.preview);
  };
}

}  // namespace mv::test
