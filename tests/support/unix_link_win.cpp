#include "tests/support/unix_link_win.h"

#include <windows.h>

#include <optional>
#include <string>

#include "common/handles_win.h"

namespace mv::test {

namespace {

// The Unix name Wine gives a Windows path; nothing outside Wine.
std::optional<std::string> UnixNameOf(const std::wstring& path) {
  using UnixName = char*(CDECL*)(LPCWSTR);
  const auto unixName = reinterpret_cast<UnixName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!unixName) return std::nullopt;
  char* name = unixName(path.c_str());
  if (!name) return std::nullopt;
  std::string text(name);
  HeapFree(GetProcessHeap(), 0, name);
  return text;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Runs a Unix shell command and waits until it is through. Wine starts a
// Unix program named by its Unix path, but the handle it returns cannot be
// waited for, so the command ends by making a marker file that is awaited.
void RunUnixCommand(const std::string& command) {
  wchar_t temp[MAX_PATH];
  wchar_t marker[MAX_PATH];
  if (!GetTempPathW(MAX_PATH, temp) || !GetTempFileNameW(temp, L"mvu", 0, marker)) return;
  DeleteFileW(marker);
  const std::optional<std::string> markerName = UnixNameOf(marker);
  if (!markerName) return;
  std::string commandLine = "/bin/sh -c \"" + command + "; touch " + Quoted(*markerName) + "\"";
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

}  // namespace

bool MakeUnixFolderLink(const std::wstring& link, const std::wstring& target) {
  const std::optional<std::string> linkName = UnixNameOf(link);
  const std::optional<std::string> targetName = UnixNameOf(target);
  if (!linkName || !targetName) return false;
  RunUnixCommand("ln -s " + Quoted(*targetName) + " " + Quoted(*linkName));
  const DWORD attributes = GetFileAttributesW(link.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

void RemoveUnixLinksBelow(const std::wstring& folder) {
  const std::optional<std::string> folderName = UnixNameOf(folder);
  if (!folderName) return;
  RunUnixCommand("find " + Quoted(*folderName) + " -type l -delete");
}

}  // namespace mv::test
