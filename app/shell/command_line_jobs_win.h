#pragma once
// The jobs named on the program's own command line, run while the program has
// no main window: one after another, each through the confirmed start, with a
// view that shows nothing.

#include <string_view>

#include "app/run/run_hooks.h"
#include "app/shell/program_options.h"
#include "common/clock.h"
#include "common/language.h"
#include "common/registry.h"

namespace mv {

// Runs the jobs named after "/start" in `commandLine` (ParseParamLink) and
// returns when the last run is complete. A job that wants confirmation runs
// without asking, since there is no window to ask in. `appDataDir` and
// `programDir` end with a backslash.
void RunCommandLineJobs(std::wstring_view commandLine, Registry& registry, Clock& clock, const TProgramOptions& options,
                        const LangStrings& strings, RunHooks& hooks, const std::wstring& appDataDir,
                        const std::wstring& programDir);

}  // namespace mv
