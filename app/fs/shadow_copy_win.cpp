#include "app/fs/shadow_copy_win.h"

#include <windows.h>
#include <tlhelp32.h>

#include <string_view>

#include "common/run_program_win.h"
#include "common/shadow_handshake.h"
#include "common/handles_win.h"

namespace mv {

bool IsVssHelperRunning() {
  const UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return false;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
    if (std::wstring_view(entry.szExeFile).find(kShadowHostFileName) == std::wstring_view::npos) continue;
    // A process that is already gone cannot be opened; another match may still run.
    const UniqueKernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID));
    if (process) return true;
  }
  return false;
}

// The start's result is not checked: a helper that did not start is simply
// not found by IsRunning, which ends the wait for it.
void ShadowHostProcess::Start() {
  RunProgram(L"open", programFolder_ + kShadowHostFileName, parameters_, L"", SW_HIDE, ProgramWait::NoWait);
}

}  // namespace mv
