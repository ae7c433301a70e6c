#pragma once
// The last part of the start-up, after every window exists: the version
// label, the language (which also fills the job list), the wizard when there
// is no job, the log's start entry, the tray, and then the command line's
// visibility, jobs and end.

#include <string_view>

#include "app/report/report_log.h"
#include "app/shell/program_shell.h"
#include "app/shell/startup_switches.h"

namespace mv {

class StartupSteps : public ProgramShell {
 public:
  // "Version a.b.c.d" in the main window's version label.
  virtual void ShowVersion() = 0;
  // LoadProgramLanguage with its window steps (the job list is filled and the
  // folder watchers start). False when not even the German file exists; the
  // user has been told and the program ends.
  virtual bool LoadLanguage() = 0;
  virtual bool HasJobs() = 0;
  virtual void OpenWizardForNewJob() = 0;
  virtual void WriteStartLogEntry() = 0;
  // Shows the tray icon and minimises the main window to it.
  virtual void MinimiseToTray() = 0;
};

struct StartupSettings {
  StartMinimized startMinimized = StartMinimized::Off;
  Logging logging = Logging::On;
};

// Runs the steps in their order. Without language files the start-up stops
// after the language step and the program ends, so that no job runs and no
// window shows without texts. Returns false then.
bool CompleteStartup(std::wstring_view commandLine, const StartupSettings& settings, StartupSteps& steps);

}  // namespace mv
