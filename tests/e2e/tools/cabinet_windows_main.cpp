// cabinet_windows: top-level windows of Explorer's folder window class
// "CabinetWClass", for the Explorer helper's end-to-end test.
//
//   cabinet_windows --before COUNT LOG
//       Opens COUNT such windows, as the user's Explorer windows that are
//       open before the helper starts, and writes "ready" to LOG once they
//       all exist. Every WM_CLOSE that reaches one of them is written as
//       "closed N" (N from 1) before the window goes.
//   cabinet_windows [PARAMETERS]
//       Stands in for Explorer when copied as explorer.exe into a Windows
//       folder of the test. Writes "started show=S params=P" to explorer.log
//       beside itself (S the show command it was started with, -1 for none;
//       P its parameters), opens one window titled "Explorer stand-in", and
//       on WM_CLOSE writes "closed after MS" (milliseconds since the window
//       was made).
//
// All windows are shown without activation, whatever the start asked for, so
// that a test can close what is left (window_reader --close-all). Both modes
// end when all their windows are closed, or at the latest after a minute
// (then "ended with N open"). Exit codes: 0 done, 2 wrong arguments, 3 a
// window could not be made.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kExplorerWindowClass[] = L"CabinetWClass";
constexpr wchar_t kStandInTitle[] = L"Explorer stand-in";
constexpr UINT kLifetimeMs = 60000;

std::wstring g_log;
std::vector<HWND> g_windows;
ULONGLONG g_madeAtMs = 0;
bool g_standIn = false;
int g_open = 0;

void WriteLog(const std::wstring& line) {
  const std::wstring text = line + L"\n";
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), size, nullptr, nullptr);
  utf8.pop_back();
  if (FILE* file = _wfopen(g_log.c_str(), L"ab")) {
    std::fputs(utf8.c_str(), file);
    std::fclose(file);
  }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      if (g_standIn) {
        WriteLog(L"closed after " + std::to_wstring(GetTickCount64() - g_madeAtMs));
      } else {
        for (std::size_t i = 0; i < g_windows.size(); ++i) {
          if (g_windows[i] == window) WriteLog(L"closed " + std::to_wstring(i + 1));
        }
      }
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      if (--g_open == 0) PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// The command line after the program's own name, without leading blanks.
std::wstring Parameters() {
  const wchar_t* rest = GetCommandLineW();
  if (*rest == L'"') {
    rest = std::wcschr(rest + 1, L'"');
    rest = rest ? rest + 1 : L"";
  } else {
    while (*rest && *rest != L' ' && *rest != L'\t') ++rest;
  }
  while (*rest == L' ' || *rest == L'\t') ++rest;
  return rest;
}

std::wstring LogBesideProgram() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path.substr(0, path.find_last_of(L'\\') + 1) + L"explorer.log";
}

// The show command of the start, or -1 when the starter gave none.
int StartShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;
}

HWND MakeWindow(int number) {
  const std::wstring title = g_standIn ? std::wstring(kStandInTitle) : L"Cabinet " + std::to_wstring(number);
  return CreateWindowExW(WS_EX_NOACTIVATE, kExplorerWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW,
                         10 + number % 50 * 4, 10 + number % 50 * 4, 300, 200, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  int count = 1;
  if (argc >= 2 && std::wcscmp(argv[1], L"--before") == 0) {
    if (argc != 4 || (count = _wtoi(argv[2])) < 1) {
      std::fputs("usage: cabinet_windows --before COUNT LOG | cabinet_windows [PARAMETERS]\n", stderr);
      return 2;
    }
    g_log = argv[3];
  } else {
    g_standIn = true;
    g_log = LogBesideProgram();
    WriteLog(L"started show=" + std::to_wstring(StartShowCommand()) + L" params=" + Parameters());
  }

  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kExplorerWindowClass;
  RegisterClassW(&windowClass);
  for (int i = 1; i <= count; ++i) {
    const HWND window = MakeWindow(i);
    if (!window) return 3;
    g_windows.push_back(window);
    ++g_open;
    // A process's first ShowWindow may take the start's show command instead.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    if (!IsWindowVisible(window)) ShowWindow(window, SW_SHOWNOACTIVATE);
  }
  g_madeAtMs = GetTickCount64();
  if (!g_standIn) WriteLog(L"ready");

  SetTimer(nullptr, 0, kLifetimeMs, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.hwnd == nullptr && message.message == WM_TIMER) {
      WriteLog(L"ended with " + std::to_wstring(g_open) + L" open");
      break;
    }
    DispatchMessageW(&message);
  }
  return 0;
}
