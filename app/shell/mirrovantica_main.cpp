// The main program's entry point. So far it loads the program options and the
// language, runs the jobs named after "/start" and ends; without a main window
// there is nothing to stay for, so it ends whether or not "/exit" is given.

#include <windows.h>

#include "app/run/basic_run_hooks_win.h"
#include "app/run/report_files_win.h"
#include "app/shell/app_data_win.h"
#include "app/shell/command_line.h"
#include "app/shell/command_line_jobs_win.h"
#include "app/shell/program_options.h"
#include "common/clock_win.h"
#include "common/language_files_win.h"
#include "common/program_folder_win.h"
#include "common/registry_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  mv::Win32Registry registry;
  mv::Win32Clock clock;
  const std::wstring appDataDir = mv::AppDataDir();
  // The runs keep their state files in "logs\".
  mv::TSyncError ignored;
  mv::CreateFolderWithParents(appDataDir + L"logs\\", ignored);
  const mv::TProgramOptions options = mv::LoadProgOptions(registry, clock, appDataDir);

  mv::ProfileLanguageFiles languageFiles(mv::ProgramFolder());
  mv::LangStrings strings;
  if (!mv::LoadProgramLanguage(registry, languageFiles, mv::SystemPrimaryLangId(), strings)) {
    MessageBoxW(nullptr, mv::kLanguageFilesMissingText, L"Mirrovantica", MB_SYSTEMMODAL | MB_ICONWARNING);
    return 1;
  }

  const std::wstring commandLine = GetCommandLineW();
  if (mv::HasSwitch(commandLine, L"/start")) {
    mv::BasicRunHooks hooks;
    mv::RunCommandLineJobs(commandLine, registry, clock, options, strings, hooks, appDataDir, mv::ProgramFolder());
  }
  return 0;
}
