// Shows pages 1, 2, 3 and 7 of the job wizard, each filled with a sample job,
// so that a person can look at them (scripts/screenshots takes the pictures).
//
// wizard_pages_gallery.exe <seconds> <scene>: the program ends itself after
// that many seconds. Scenes: "folders", "direction", "options", "final" and
// "final_refused" (the name emptied and refused, so that its caption is red). Once the scene is
// painted it prints "ready <left> <top> <width> <height>" (screen pixels).

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>

#include "app/jobs/ui/wizard_direction_page.h"
#include "app/jobs/ui/wizard_final_page.h"
#include "app/jobs/ui/wizard_folders_page.h"
#include "app/jobs/ui/wizard_options_page.h"
#include "app/jobs/ui/wizard_prompts_win.h"
#include "common/language_files_win.h"
#include "common/program_folder_win.h"
#include "tests/support/page_host_form_win.h"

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
  if (id == g_endTimer) PostQuitMessage(0);
}

LangStrings GermanStrings() {
  ProfileLanguageFiles files(ProgramFolder() + L"..\\bin\\");
  LangStrings strings;
  for (int n = 0; n < kMessageTextCount; ++n) {
    strings.Set(n, UnwrapAngleBrackets(files.Read(L"deutsch", kMessageSection, L"Str" + std::to_wstring(n))));
  }
  return strings;
}

JobDefinition SampleJob() {
  JobDefinition job;
  job.name = L"Angebote";
  job.group = L"Arbeit";
  job.dir1 = L"C:\\Users\\Anna\\Documents\\Projekte\\Kunden\\Stadtwerke Nord\\Angebote und Ausschreibungen 2026\\";
  job.dir2 = L"\\\\server\\projekte\\Kunden\\Stadtwerke Nord\\Angebote\\";
  job.priority = 2;
  job.dirDown = true;
  job.delOthers = true;
  job.recycle = true;
  job.crc32 = true;
  job.hotkey = true;
  job.hotkeyCombi = L"Strg+Alt+F7";
  job.showReport = ReportDisplay::OnWarnings;
  return job;
}

std::unique_ptr<WizardPage> MakePage(const std::wstring& scene, WizardContext& context) {
  if (scene == L"folders") return std::make_unique<WizardFoldersPage>(context);
  if (scene == L"direction") return std::make_unique<WizardDirectionPage>(context);
  if (scene == L"options") return std::make_unique<WizardOptionsPage>(context);
  if (scene == L"final" || scene == L"final_refused") return std::make_unique<WizardFinalPage>(context);
  return nullptr;
}

}  // namespace
}  // namespace mv

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  wchar_t* rest = nullptr;
  const long seconds = std::wcstol(commandLine, &rest, 10);
  while (*rest == L' ') ++rest;
  const std::wstring scene = rest;

  const mv::LangStrings strings = mv::GermanStrings();
  mv::Win32WizardPrompts prompts;
  mv::WizardContext context{prompts, strings, {}, {}, [] { return std::vector<std::wstring>{L"Arbeit", L"Privat"}; },
                            {}};
  const std::unique_ptr<mv::WizardPage> page = mv::MakePage(scene, context);
  if (!page) return 2;
  mv::test::PageHostForm host(mv::kWizardPageSize, mv::kWizardPageSize);
  if (!host.Create(L"Mirrovantica") || !page->Create(host.Handle())) return 1;
  const mv::JobDefinition job = mv::SampleJob();
  page->Load(job);
  page->Show();
  host.CenterOnScreen();
  host.Show();
  page->OnEnter(job);
  if (scene == L"final_refused") {
    auto& finalPage = static_cast<mv::WizardFinalPage&>(*page);
    finalPage.editName.SetText(L"");
    finalPage.CheckBeforeSave();
  }
  mv::g_shown = host.Handle();
  UpdateWindow(host.Handle());
  if (seconds > 0) mv::g_endTimer = SetTimer(nullptr, 0, static_cast<UINT>(seconds * 1000), &mv::OnTimer);
  mv::g_readyTimer = SetTimer(nullptr, 0, 500, &mv::OnTimer);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
