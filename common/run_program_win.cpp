/*
 * Starts programs through ShellExecuteExW and, when asked, waits for them while keeping the
 * calling thread's window messages flowing. RunProgram hands the returned process handle to a
 * wrapper that closes it. WaitForExitCode then alternates between a timed wait on the process and
 * the caller's message callback until the process signals its end.
 */
#include "common/run_program_win.h"

#include <windows.h>
#include <shellapi.h>

#include "common/handles_win.h"

namespace mv {
namespace {

constexpr DWORD kCheckIntervalMs = 100;

// The shell takes a null verb, parameters or folder as absent, so empty strings are passed as
// null.
const wchar_t* NullWhenEmpty(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

int WaitForExitCode(HANDLE process, const std::function<void()>& processMessages) {
  while (true) {
    // Wakes when the process ends, when input or messages arrive, or after 100 ms. In every case
    // but the end, the messages are processed and the wait starts again.
    const DWORD woken = MsgWaitForMultipleObjects(1, &process, FALSE, kCheckIntervalMs, QS_ALLINPUT);
    if (woken == WAIT_OBJECT_0) break;
    // A failed wait returns -1 rather than looping on.
    if (woken == WAIT_FAILED) return -1;
    processMessages();
  }
  DWORD exitCode = 0;
  if (!GetExitCodeProcess(process, &exitCode)) return -1;
  return static_cast<int>(exitCode);
}

}  // namespace

void ProcessPendingMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

int RunProgram(const std::wstring& verb, const std::wstring& file, const std::wstring& params,
               const std::wstring& dir, int showCmd, ProgramWait wait,
               const std::function<void()>& processMessages) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // No shell error boxes: runs are often unattended, and the caller sees -1.
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = NullWhenEmpty(verb);
  info.lpFile = file.c_str();
  info.lpParameters = NullWhenEmpty(params);
  info.lpDirectory = NullWhenEmpty(dir);
  info.nShow = showCmd;
  if (!ShellExecuteExW(&info)) return -1;
  const UniqueKernelHandle process(info.hProcess);
  if (wait == ProgramWait::NoWait) return 0;
  if (!process) return -1;
  return WaitForExitCode(process.Get(), processMessages);
}

}  // namespace mv
