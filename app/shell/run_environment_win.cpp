/*
 * Gathers what a run needs: number format, file scanning, progress, shadow-copy helper and
 * conversation, program starter and the log file in the application data folder, bundled into the
 * deps handed to runs.
 */
#include "app/shell/run_environment_win.h"

#include "app/fs/path_system_win.h"
#include "app/run/program_version_win.h"

namespace mv {

// Members are built in declaration order, so progress_ exists before shadowCopy_ takes it and
// deps_ comes last; appDataDir is read for shadowCopy_ and logFile_ before deps_ moves it.
RunEnvironment::RunEnvironment(Registry& registry, Clock& clock, RunView& view, RunState& state,
                               const LangStrings& strings, const TProgramOptions& options, RunHooks& hooks,
                               std::wstring appDataDir, std::wstring programDir)
    : progress_(view, clock, state),
      shadowHelper_(programDir),
      shadowCopy_(registry, progress_, strings, shadowHelper_, appDataDir),
      logFile_(appDataDir + L"mirrovantica.log"),
      deps_{registry,       clock,        view,    state,     strings,           numbers_,
            options,        scanFileSystem_, shadowCopy_, programs_, logFile_, hooks,
            RunningProgramVersion(), std::move(appDataDir), std::move(programDir), GetSystemDir()} {}

}  // namespace mv
