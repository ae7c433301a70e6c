#pragma once
// The backup and restore of the whole configuration (options, jobs, groups,
// window values) through the registry editor, as the options page's
// "Sichern" and "Wiederherstellen" start them. A restore waits for the
// import and then reloads everything the program read from the registry.

#include <functional>
#include <string>
#include <utility>

#include "app/run/program_starter_win.h"
#include "app/shell/config_file_dialogs.h"
#include "app/shell/ui/main_window_win.h"
#include "app/shell/ui/program_hotkeys.h"
#include "common/clock.h"
#include "common/program_options.h"
#include "common/registry.h"

namespace mv {

struct ConfigBackupServices {
  Registry& registry;
  Clock& clock;
  std::wstring appDataDir;  // with trailing backslash
  TProgramOptions& options;
  MainWindow& window;
  ProgramHotkeys& hotkeys;
  // Starts (true) or stops (false) the job timer.
  std::function<void(bool running)> setJobTimer;
  // Loads the program's language again, which also reloads the job list and
  // restarts the folder watchers.
  std::function<void()> reloadLanguage;
};

class ProgramConfigBackup {
 public:
  // The dialogs and the starter must outlive this object, as must the services.
  ProgramConfigBackup(ConfigBackupServices services, ConfigFileDialogs& dialogs, ProgramStarter& programs)
      : services_(std::move(services)), dialogs_(&dialogs), programs_(&programs) {}

  // Stores the options, asks for a file and starts the registry editor's
  // export of the program's key, shown, without waiting. A cancelled dialog
  // starts nothing; an editor that cannot start is not reported.
  void Backup();
  // Stops the job timer (paused tray images), asks for a file, imports it
  // with the registry editor, waits for its end, then reloads the window
  // settings, options, language and job list with the hotkeys registered
  // afresh, and shows the job list. In every case the job timer runs again
  // and the tray has its normal images at the end.
  void Restore();

  // Tests answer the dialogs and record the starts.
  void UseFileDialogs(ConfigFileDialogs& dialogs) { dialogs_ = &dialogs; }
  void UseProgramStarter(ProgramStarter& programs) { programs_ = &programs; }

 private:
  void ReloadConfiguration();

  ConfigBackupServices services_;
  ConfigFileDialogs* dialogs_;
  ProgramStarter* programs_;
};

}  // namespace mv
