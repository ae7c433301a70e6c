#pragma once
// What every gallery program does around its scene: reads "<seconds>
// <scene> [language]" from the command line, and once the scene is shown
// prints "ready <left> <top> <width> <height>" (the shown window's screen
// rectangle) and ends itself after the given seconds.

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

inline void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (id == g_readyTimer) {
    RECT r{};
    GetWindowRect(g_shown, &r);
    std::printf("ready %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    std::fflush(stdout);
  }
  if (id == g_endTimer) PostQuitMessage(0);
}
}  // namespace detail

// Runs the message loop with `shown` as the window to report; returns the program's exit code.
inline int RunScene(HWND shown, long seconds) {
  detail::g_shown = shown;
  UpdateWindow(shown);
  if (seconds > 0) detail::g_endTimer = SetTimer(nullptr, 0, static_cast<UINT>(seconds * 1000), &detail::OnTimer);
  detail::g_readyTimer = SetTimer(nullptr, 0, 500, &detail::OnTimer);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace mv::gallery
