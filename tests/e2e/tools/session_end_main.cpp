// session_end: asks a window whether the Windows session may end, as Windows
// does at a log-off, for the end-to-end tests.
//
//   session_end HANDLE
//
// Sends WM_QUERYENDSESSION (log-off) to the window HANDLE (decimal or 0x...,
// as "reg query" prints the main window's "Handle") and prints "answer N"
// with the window's answer. Then, as Windows does, it sends WM_ENDSESSION
// with TRUE when the answer let the session end and FALSE otherwise; a window
// that is gone by then is no failure.
// Exit codes: 0 answered, 1 no answer within the time allowed, 2 wrong arguments.

#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

constexpr UINT kAnswerTimeoutMs = 20000;

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: session_end HANDLE\n", stderr);
    return 2;
  }
  const HWND window = reinterpret_cast<HWND>(static_cast<INT_PTR>(std::wcstoll(argv[1], nullptr, 0)));
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, kAnswerTimeoutMs,
                           &answer)) {
    std::printf("no answer (error %lu)\n", GetLastError());
    return 1;
  }
  std::printf("answer %llu\n", static_cast<unsigned long long>(answer));
  std::fflush(stdout);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(window, WM_ENDSESSION, answer != 0, ENDSESSION_LOGOFF, SMTO_NORMAL, kAnswerTimeoutMs,
                      &ignored);
  return 0;
}
