/*
 * Links Windows test code to Unix programs under Wine. UnixNameOf maps a Windows path through
 * Wine's own export. RunUnixCommand runs a shell command and learns that it has finished from a
 * marker file, not from the process handle.
 */
#include "tests/support/unix_command_win.h"

#include <windows.h>

#include "common/handles_win.h"

namespace mv::test {

std::optional<std::string> UnixNameOf(const std::wstring& path) {
  using UnixName = char*(CDECL*)(LPCWSTR);
  // The export is looked up at run time, so a null result here means the process does not run
  // under Wine.
  const auto unixName = reinterpret_cast<UnixName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!unixName) return std::nullopt;
  char* name = unixName(path.c_str());
  if (!name) return std::nullopt;
  std::string text(name);
  HeapFree(GetProcessHeap(), 0, name);
  return text;
}

std::string ShellQuoted(const std::string& text) { return "'" + text + "'"; }

void RunUnixCommand(const std::string& command) {
  wchar_t temp[MAX_PATH];
  wchar_t marker[MAX_PATH];
  if (!GetTempPathW(MAX_PATH, temp) || !GetTempFileNameW(temp, L"mvu", 0, marker)) return;
  // GetTempFileNameW creates the file to reserve a unique name; deleting it means only the
  // command's final touch makes it appear.
  DeleteFileW(marker);
  const std::optional<std::string> markerName = UnixNameOf(marker);
  if (!markerName) return;
  std::string commandLine = "/bin/sh -c \"" + command + "; touch " + ShellQuoted(*markerName) + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA("/bin/sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return;
  }
  const UniqueKernelHandle processHandle(process.hProcess);
  const UniqueKernelHandle threadHandle(process.hThread);
  for (int wait = 0; wait < 1000 && GetFileAttributesW(marker) == INVALID_FILE_ATTRIBUTES; ++wait) Sleep(10);
  DeleteFileW(marker);
}

}  // namespace mv::test
