#include "tests/support/unix_link_win.h"

#include <windows.h>

#include <optional>
#include <string>

#include "common/handles_win.h"

namespace mv::test {

namespace {

// The Unix name Wine gives a Windows path.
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

}  // namespace

bool MakeUnixFolderLink(const std::wstring& link, const std::wstring& target) {
  const std::optional<std::string> linkName = UnixNameOf(link);
  const std::optional<std::string> targetName = UnixNameOf(target);
  if (!linkName || !targetName) return false;
  // Wine starts a Unix program named by its Unix path.
  std::string command = "/bin/ln -s \"" + *targetName + "\" \"" + *linkName + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA("/bin/ln", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  UniqueKernelHandle processHandle(process.hProcess);
  UniqueKernelHandle threadHandle(process.hThread);
  WaitForSingleObject(process.hProcess, 10000);
  const DWORD attributes = GetFileAttributesW(link.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace mv::test
