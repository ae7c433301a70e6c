// report.exe: shows one stored report of a synchronisation run. The report's
// path is the command line's only parameter; without one the viewer shows
// the latest report ("report.txt" in the data folder). The viewer ends when
// its window is closed and then stores the window's size and position.

#include <windows.h>

#include "app/report/report_view.h"
#include "app/report/ui/path_opener_win.h"
#include "app/report/ui/report_window.h"
#include "app/report/ui/viewer_prompts_win.h"
#include "app/report/viewer_data_dir_win.h"
#include "app/report/warnings_printer_win.h"
#include "common/language_files_win.h"
#include "common/number_format_win.h"
#include "common/program_folder_win.h"
#include "common/registry_win.h"
#include "res/icon_ids.h"

namespace mv {
namespace {

void SetProgramIcon(HWND window) {
  HINSTANCE self = GetModuleHandleW(nullptr);
  for (WPARAM size : {ICON_BIG, ICON_SMALL}) {
    const int pixels = GetSystemMetrics(size == ICON_BIG ? SM_CXICON : SM_CXSMICON);
    HANDLE icon = LoadImageW(self, MAKEINTRESOURCEW(MV_ICON_PROGRAM), IMAGE_ICON, pixels, pixels, LR_SHARED);
    SendMessageW(window, WM_SETICON, size, reinterpret_cast<LPARAM>(icon));
  }
}

int RunViewer() {
  Win32Registry registry;
  ProfileLanguageFiles languageFiles(ProgramFolder());
  LangStrings strings;
  ReadLanguageTexts(languageFiles, ViewerLanguage(registry, GetSystemDefaultLangID(), languageFiles), strings);
  UserNumberFormat numbers;
  Win32ViewerPrompts prompts;
  ShellPathOpener opener;
  SystemWarningsPrinter printer;
  ReportWindow window({registry, strings, numbers, prompts, opener, printer});
  if (!window.Create()) return 1;
  SetProgramIcon(window.Handle());
  window.onClosed = [] { PostQuitMessage(0); };
  window.RestorePlacement();
  window.ShowReportFile(ViewerReportPath(GetCommandLineW(), ViewerDataDir()));
  window.ShowOnScreen();
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace
}  // namespace mv

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return mv::RunViewer(); }
