// The main program's entry point. So far it loads the program options and the
// language, then ends; the main window and the job runs build on this.

#include <windows.h>

#include "app/shell/app_data_win.h"
#include "app/shell/program_options.h"
#include "common/clock_win.h"
#include "common/language_files_win.h"
#include "common/program_folder_win.h"
#include "common/registry_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  mv::Win32Registry registry;
  mv::Win32Clock clock;
  mv::LoadProgOptions(registry, clock, mv::AppDataDir());

  mv::ProfileLanguageFiles languageFiles(mv::ProgramFolder());
  mv::LangStrings strings;
  if (!mv::LoadProgramLanguage(registry, languageFiles, mv::SystemPrimaryLangId(), strings)) {
    MessageBoxW(nullptr, mv::kLanguageFilesMissingText, L"Mirrovantica", MB_SYSTEMMODAL | MB_ICONWARNING);
    return 1;
  }
  return 0;
}
