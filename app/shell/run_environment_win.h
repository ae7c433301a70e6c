#pragma once
// The product's side of everything a run works with besides its view and
// state: the file system, the shadow-copy helper, the helper programs, the
// log file and the texts. Whoever runs jobs (the main window, the command
// line without a window) owns one and hands its deps to ExecuteSynchronisation.

#include <string>

#include "app/fs/scan_win.h"
#include "app/fs/shadow_copy_conversation.h"
#include "app/fs/shadow_copy_win.h"
#include "app/run/run_progress.h"
#include "app/run/program_starter_win.h"
#include "app/report/report_files_win.h"
#include "app/run/run_driver_win.h"
#include "common/number_format_win.h"

namespace mv {

class RunEnvironment {
 public:
  // `appDataDir` and `programDir` end with a backslash. Everything passed in
  // must outlive the environment.
  RunEnvironment(Registry& registry, Clock& clock, RunView& view, RunState& state, const LangStrings& strings,
                 const TProgramOptions& options, RunHooks& hooks, std::wstring appDataDir, std::wstring programDir);
  RunEnvironment(const RunEnvironment&) = delete;
  RunEnvironment& operator=(const RunEnvironment&) = delete;

  const RunDriverDeps& Deps() const { return deps_; }

 private:
  UserNumberFormat numbers_;
  Win32ScanFileSystem scanFileSystem_;
  RunProgress progress_;
  ShadowHostProcess shadowHelper_;
  ShadowCopyConversation shadowCopy_;
  ShellProgramStarter programs_;
  AppendedLogFile logFile_;
  RunDriverDeps deps_;
};

}  // namespace mv
