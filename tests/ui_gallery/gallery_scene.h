#pragma once
// What every picture program for scripts/screenshots does around its scene:
// reads "<seconds> <scene> [language]" from its command line, prints
// "ready <left> <top> <width> <height>" (screen pixels of the window shown)
// once the scene is painted, and ends itself after the seconds, closing a
// menu that may be open. Header-only: each picture program is one source file.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace mv::gallery {

struct SceneArgs {
  long seconds = 0;  // 0: the program does not end itself
  std::wstring scene;
  std::wstring language = L"deutsch";
};

inline SceneArgs ParseSceneArgs(const wchar_t* commandLine) {
  SceneArgs args;
  wchar_t* rest = nullptr;
  args.seconds = std::wcstol(commandLine, &rest, 10);
  while (*rest == L' ') ++rest;
  args.scene = rest;
  if (const std::size_t blank = args.scene.find(L' '); blank != std::wstring::npos) {
    args.language = args.scene.substr(blank + 1);
    args.scene.resize(blank);
  }
  return args;
}

namespace detail {

inline HWND g_shown = nullptr;
// Thread timers get their ids from the system.
inline UINT_PTR g_readyTimer = 0;
inline UINT_PTR g_endTimer = 0;

// Runs inside a menu's own message loop as well as in the program's.
inline void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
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

}  // namespace detail

// Starts the two timers; `shown` is the window whose rectangle is printed.
// Call before opening a menu, whose loop then runs them.
inline void StartSceneTimers(HWND shown, long seconds) {
  detail::g_shown = shown;
  if (seconds > 0) detail::g_endTimer = SetTimer(nullptr, 0, static_cast<UINT>(seconds * 1000), &detail::OnTimer);
  detail::g_readyTimer = SetTimer(nullptr, 0, 500, &detail::OnTimer);
}

// The program's message loop until the end timer quits it.
inline int RunSceneLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

// Paints `shown`, starts the timers and runs the loop; returns the program's exit code.
inline int RunScene(HWND shown, long seconds) {
  UpdateWindow(shown);
  StartSceneTimers(shown, seconds);
  return RunSceneLoop();
}

}  // namespace mv::gallery
