// Shows the main program as it starts, with its job list and the language
// menu open under the language button, so that a person can look at them
// (scripts/screenshots takes the picture).
//
// main_program_gallery.exe [seconds]: with a number of seconds the program
// ends itself after that time. Once the menu is open it prints
// "ready <left> <top> <width> <height>" (screen pixels of the window) on stdout.

#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "app/shell/ui/main_program_win.h"
#include "common/registry_win.h"
#include "tests/ui_gallery/gallery_program.h"

namespace mv {
namespace {

constexpr UINT_PTR kOpenMenuTimer = 1;
constexpr UINT_PTR kReadyTimer = 2;
constexpr UINT_PTR kEndTimer = 3;

HWND g_main = nullptr;
HWND g_languageButton = nullptr;

void ClickAt(POINT screenPoint) {
  SetCursorPos(screenPoint.x, screenPoint.y);
  INPUT clicks[2]{};
  clicks[0].type = clicks[1].type = INPUT_MOUSE;
  clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, clicks, sizeof(INPUT));
}

// Runs inside the menu's own message loop as well as in ours.
void CALLBACK OnTimer(HWND window, UINT, UINT_PTR id, DWORD) {
  KillTimer(window, id);
  switch (id) {
    case kOpenMenuTimer: {
      RECT button{};
      GetWindowRect(g_languageButton, &button);
      SetTimer(window, kReadyTimer, 700, &OnTimer);
      ClickAt({(button.left + button.right) / 2, (button.top + button.bottom) / 2});
      break;
    }
    case kReadyTimer: {
      RECT r{};
      GetWindowRect(g_main, &r);
      // Away from the button, so that its hint does not cover the menu.
      SetCursorPos(r.left + 500, r.top + 400);
      Sleep(300);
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
  mv::Win32Registry registry;
  mv::gallery::GalleryProgram gallery(registry, L"main_program_gallery.exe");
  if (!gallery.Start()) return 1;
  mv::MainProgram& program = gallery.Program();
  UpdateWindow(program.Window().Handle());
  mv::g_main = program.Window().Handle();
  mv::g_languageButton = program.Window().buttonLanguage.Handle();
  SetTimer(mv::g_main, mv::kOpenMenuTimer, 500, &mv::OnTimer);
  const long seconds = std::wcstol(commandLine, nullptr, 10);
  if (seconds > 0) SetTimer(mv::g_main, mv::kEndTimer, static_cast<UINT>(seconds * 1000), &mv::OnTimer);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
