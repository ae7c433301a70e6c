/*
 * Implements the Explorer helper's desktop with plain Win32 calls. A window id is the handle's
 * value, cast to and from HWND. The path to Explorer is rebuilt from WINDIR at each start.
 */
#include "winnudge/explorer_desktop_win.h"

#include <windows.h>
#include <shellapi.h>

namespace mv {

namespace {

constexpr wchar_t kExplorerWindowClass[] = L"CabinetWClass";

HWND ToHandle(WindowId window) { return reinterpret_cast<HWND>(window); }

// %WINDIR% as the environment holds it; empty when it is not set.
std::wstring WindowsFolder() {
  // A null buffer asks only for the needed size, and that size counts the terminating null.
  const DWORD size = GetEnvironmentVariableW(L"WINDIR", nullptr, 0);
  if (size == 0) return {};
  std::wstring folder(size, L'\0');
  // On success the second call returns the length without the terminating null, so the resize
  // trims it off.
  folder.resize(GetEnvironmentVariableW(L"WINDIR", folder.data(), size));
  return folder;
}

}  // namespace

std::vector<WindowId> Win32ExplorerDesktop::ExplorerWindows() {
  std::vector<WindowId> windows;
  // Passing the previous window as the child-after argument continues the search from it, so each
  // Explorer window is listed once.
  for (HWND window = FindWindowW(kExplorerWindowClass, nullptr); window != nullptr;
       window = FindWindowExW(nullptr, window, kExplorerWindowClass, nullptr)) {
    windows.push_back(reinterpret_cast<WindowId>(window));
  }
  return windows;
}

bool Win32ExplorerDesktop::StartExplorer(const std::wstring& params) {
  // With WINDIR unset this is just \explorer.exe, a path from the root of the current drive.
  const std::wstring explorer = WindowsFolder() + L"\\explorer.exe";
  const HINSTANCE result = ShellExecuteW(nullptr, nullptr, explorer.c_str(), params.c_str(), nullptr, SW_HIDE);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

void Win32ExplorerDesktop::CloseWindow(WindowId window) { PostMessageW(ToHandle(window), WM_CLOSE, 0, 0); }

}  // namespace mv
