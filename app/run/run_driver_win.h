#pragma once
// One run of one job, from reading the job to the power action: checks the
// run condition, makes sure both folders are there, scans them, hands the
// lists to the phases, writes the report, the log and the outcome, and calls
// the run hooks at their steps. Everything happens on the calling (GUI)
// thread inside one call; the window stays alive through RunView's message
// processing.

#include <string>

#include "app/fs/scan.h"
#include "app/fs/shadow_copy_state.h"
#include "app/jobs/job_name.h"
#include "app/run/program_starter_win.h"
#include "app/report/report_facts.h"
#include "app/report/report_log.h"
#include "app/run/run_hooks.h"
#include "app/run/run_settings.h"
#include "app/run/run_state.h"
#include "app/run/run_view.h"
#include "common/program_options.h"
#include "common/clock.h"
#include "common/language.h"
#include "common/number_format.h"
#include "common/registry.h"

namespace mv {

// What a run works with. The product wires the main window (view), its run
// state, the program's options and texts, Win32ScanFileSystem, the shadow-copy
// connector, ShellProgramStarter, an AppendedLogFile on "mirrovantica.log" in
// the data folder and its run hooks; tests put doubles in their place.
struct RunDriverDeps {
  Registry& registry;
  Clock& clock;
  RunView& view;
  RunState& state;
  const LangStrings& strings;
  NumberFormat& numbers;
  const TProgramOptions& options;
  ScanFileSystem& scanFileSystem;
  // Asked for snapshots by the copies. With the option "VSSEnabled" the run
  // itself closes a snapshot an earlier run left open and releases its own at
  // the end, talking to "shadowhost64.exe" in programDir through the registry.
  ShadowCopyConnector& shadowCopy;
  ProgramStarter& programs;
  LogFile& logFile;
  RunHooks& hooks;
  ProgramVersion version;
  std::wstring appDataDir;    // with trailing backslash: reports, state files
  std::wstring programDir;    // with trailing backslash: "winnudge.exe", "report.exe"
  std::wstring systemDir;     // with trailing backslash: "schtasks.exe"
};

// Runs the job named `job`. Returns when the run, its report and its actions
// are complete; the outcome is in the job's values "Result", "Execution",
// "LastReport" and "NextSync" and in deps.state. Never throws. A batch sets
// deps.state.SyncsInQueue to its number of runs before the first; each run
// counts it down at its start (a run finding 0 there clears the power action),
// and only a run that ends with 0 carries out the power action. A run
// started while another is in progress (IsSynchronisation set) is refused: it
// only counts the batch down (CountSkippedRun).
void ExecuteSynchronisation(const RunDriverDeps& deps, const JobName& job, PreviewType previewType);

}  // namespace mv
