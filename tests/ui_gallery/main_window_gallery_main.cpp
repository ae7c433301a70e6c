// Shows the main program's window with its job list and the tray menu open
// with its job submenu, so that a person can look at them (scripts/screenshots
// takes the picture). The jobs live in an in-memory registry.
//
// main_window_gallery.exe [seconds]: with a number of seconds the program
// ends itself after that time. Once the menu is open it prints
// "ready <left> <top> <width> <height>" (screen pixels of the window) on stdout.

#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "app/jobs/job_name.h"
#include "app/jobs/job_values.h"
#include "app/shell/ui/main_program_win.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/ui_gallery/gallery_program.h"

namespace mv {
namespace {

constexpr UINT_PTR kOpenMenuTimer = 1;
constexpr UINT_PTR kReadyTimer = 2;
constexpr UINT_PTR kEndTimer = 3;
constexpr UINT kTrayMessage = WM_APP + 1;

struct SampleJob {
  const wchar_t* name;
  const wchar_t* group;
  const wchar_t* dir1;
  const wchar_t* dir2;
};

constexpr SampleJob kJobs[] = {
    {L"Dokumente", L"Arbeit", L"C:\\Users\\Anna\\Documents", L"\\\\server\\sicherung\\Dokumente"},
    {L"Buchhaltung", L"Arbeit", L"D:\\Buchhaltung", L"\\\\server\\finanzen\\Buchhaltung"},
    {L"Fotos sichern", L"Privat", L"C:\\Users\\Anna\\Pictures", L"E:\\Fotos"},
};

void FillStore(Registry& reg) {
  for (const SampleJob& sample : kJobs) {
    const RegValues job(reg, JobKeyPath(*JobName::Make(sample.name)));
    job.SetText(jv::Name, sample.name);
    job.SetText(jv::Group, sample.group);
    job.SetText(jv::Dir1, sample.dir1);
    job.SetText(jv::Dir2, sample.dir2);
    job.SetBool(jv::DirDown, true);
    job.SetBool(jv::DirUp, false);
  }
}

void PressKey(WORD virtualKey) {
  INPUT keys[2]{};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = virtualKey;
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

HWND g_main = nullptr;

// Runs inside the menu's own message loop as well as in ours.
void CALLBACK OnTimer(HWND tray, UINT, UINT_PTR id, DWORD) {
  KillTimer(tray, id);
  switch (id) {
    case kOpenMenuTimer: {
      RECT r{};
      GetWindowRect(g_main, &r);
      SetCursorPos(r.right - 330, r.bottom - 260);
      SetTimer(tray, kReadyTimer, 500, &OnTimer);
      // A right click on the icon, as the notification area reports it.
      PostMessageW(tray, kTrayMessage, 0, MAKELPARAM(WM_CONTEXTMENU, 1));
      break;
    }
    case kReadyTimer: {
      // Down to "&Durchführen" and open its submenu.
      for (WORD key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT}) PressKey(key);
      Sleep(300);
      RECT r{};
      GetWindowRect(g_main, &r);
      std::printf("ready %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
      std::fflush(stdout);
      break;
    }
    case kEndTimer:
      EndMenu();
      PostQuitMessage(0);
      break;
  }
}

}  // namespace
}  // namespace mv

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  mv::test::MemoryRegistry registry;
  mv::FillStore(registry);
  mv::gallery::GalleryProgram gallery(registry, L"main_window_gallery.exe");
  if (!gallery.Start()) return 1;
  mv::MainProgram& program = gallery.Program();
  UpdateWindow(program.Window().Handle());
  mv::g_main = program.Window().Handle();
  const HWND tray = program.Window().Tray().Handle();
  SetTimer(tray, mv::kOpenMenuTimer, 500, &mv::OnTimer);
  const long seconds = std::wcstol(commandLine, nullptr, 10);
  if (seconds > 0) SetTimer(tray, mv::kEndTimer, static_cast<UINT>(seconds * 1000), &mv::OnTimer);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
