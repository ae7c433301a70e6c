// Shows the job wizard's filter page with sample lists, its add menu and the
// filter dialog, so that a person can look at them (scripts/screenshots takes
// the pictures).
//
// wizard_filters_gallery.exe <seconds> <scene>: the program ends itself after
// that many seconds. Scenes: "include_menu" and "exclude_menu" (the tab with
// the add menu open under its button), "filter" (TFormFilter over the page).
// Once the scene is painted it prints "ready <left> <top> <width> <height>"
// (screen pixels).

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "app/jobs/ui/wizard_filters_page.h"
#include "tests/support/page_host_form_win.h"
#include "tests/support/scripted_wizard_prompts.h"

namespace mv {
namespace {

HWND g_shown = nullptr;
// Thread timers get their ids from the system.
UINT_PTR g_readyTimer = 0;
UINT_PTR g_endTimer = 0;

void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (id == g_readyTimer) {
    RECT r{};
    GetWindowRect(g_shown, &r);
    std::printf("ready %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    std::fflush(stdout);
  }
  if (id == g_endTimer) {
    EndMenu();
    PostQuitMessage(0);
  }
}

JobDefinition SampleJob() {
  JobDefinition job;
  job.dir1 = L"C:\\Users\\Anna\\Documents\\";
  job.dir2 = L"\\\\nas\\sicherung\\Anna\\";
  job.includeFilters = {L"*.docx", L"*.xlsx", L"\\Projekte\\*"};
  job.excludeFilters = {L"*.tmp", L"\\$Recycle.Bin\\*", L"\\pagefile.sys", L"\\Projekte\\Archiv\\*",
                        L"C:\\Users\\Anna\\AppData\\Local\\Temp\\*"};
  job.filterOld = true;
  job.filterValue = 30;
  return job;
}

}  // namespace
}  // namespace mv

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  wchar_t* rest = nullptr;
  const long seconds = std::wcstol(commandLine, &rest, 10);
  while (*rest == L' ') ++rest;
  const std::wstring scene = rest;

  mv::ScriptedWizardPrompts prompts;
  const mv::LangStrings strings;
  mv::WizardContext context{prompts, strings, {}, {}, {}, {}};
  mv::test::PageHostForm host(mv::kWizardPageSize, mv::kWizardPageSize);
  if (!host.Create(L"Mirrovantica")) return 1;
  host.CenterOnScreen();
  mv::WizardFiltersPage page(context);
  if (!page.Create(host.Handle())) return 1;
  page.Load(mv::SampleJob());
  page.OnEnter(mv::SampleJob());
  page.Show();
  host.Show();
  mv::g_shown = host.Handle();

  if (scene == L"exclude_menu") {
    page.ShowFilterTab(1);
  } else if (scene == L"filter") {
    mv::FormFilter& dialog = page.FilterDialog();
    dialog.CenterOnScreen();
    SetWindowPos(dialog.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    dialog.editFilter.SetText(L"\\Projekte\\*.bak");
  } else if (scene != L"include_menu") {
    return 2;
  }
  UpdateWindow(host.Handle());
  if (seconds > 0) mv::g_endTimer = SetTimer(nullptr, 0, static_cast<UINT>(seconds * 1000), &mv::OnTimer);
  mv::g_readyTimer = SetTimer(nullptr, 0, 500, &mv::OnTimer);
  if (scene == L"include_menu") page.buttonAddInclude.Click();
  if (scene == L"exclude_menu") page.buttonAddExclude.Click();
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
