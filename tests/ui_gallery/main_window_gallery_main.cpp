// Shows the main window with its tray menu and job submenu open, so that a
// person can look at them (scripts/screenshots takes the picture).
//
// main_window_gallery.exe [seconds]: with a number of seconds the program
// ends itself after that time. Once the menu is open it prints
// "ready <left> <top> <width> <height>" (screen pixels of the window) on stdout.

#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "app/shell/shell_opener_win.h"
#include "app/shell/ui/main_window_win.h"
#include "common/registry_win.h"

namespace mv {
namespace {

constexpr UINT kOpenMenuTimer = 1;
constexpr UINT kReadyTimer = 2;
constexpr UINT kEndTimer = 3;
constexpr UINT kTrayMessage = WM_APP + 1;

void PressKey(WORD virtualKey) {
  INPUT keys[2]{};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = virtualKey;
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

void PrintReady(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  std::printf("ready %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  std::fflush(stdout);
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
      // Right click on the icon, as the notification area reports it.
      PostMessageW(tray, kTrayMessage, 0, MAKELPARAM(WM_CONTEXTMENU, 1));
      break;
    }
    case kReadyTimer:
      // Down to "&Durchführen" and open its submenu.
      for (WORD key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT}) PressKey(key);
      Sleep(300);
      PrintReady(g_main);
      break;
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
  mv::RunState runState;
  mv::TProgramOptions options;
  mv::LangStrings strings;
  mv::ShellExecuteOpener shell;
  mv::MainWindowHooks hooks;
  hooks.jobsInListOrder = [] { return std::vector<std::wstring>{L"Dokumente", L"Fotos sichern", L"USB-Stick"}; };
  mv::MainWindow window({registry, runState, options, strings, shell, L""}, std::move(hooks));
  if (!window.Create()) return 1;
  window.SetVersionText(L"Version 1.0.0");
  window.ShowMainWindow();
  UpdateWindow(window.Handle());
  mv::g_main = window.Handle();
  SetTimer(window.Tray().Handle(), mv::kOpenMenuTimer, 300, &mv::OnTimer);
  const long seconds = std::wcstol(commandLine, nullptr, 10);
  if (seconds > 0) SetTimer(window.Tray().Handle(), mv::kEndTimer, static_cast<UINT>(seconds * 1000), &mv::OnTimer);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
