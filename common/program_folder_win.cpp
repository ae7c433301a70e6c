/*
 * Looks up the running program's path, growing the buffer until it fits, and derives its folder
 * from that path.
 */
#include "common/program_folder_win.h"

#include <windows.h>

namespace mv {

std::wstring ProgramFile() {
  std::wstring path(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return L"";
    // A result equal to the buffer size means the path was truncated, so the buffer is doubled and
    // the call is tried again.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::wstring ProgramFolder() {
  const std::wstring path = ProgramFile();
  // An empty ProgramFile gives npos, and npos + 1 wraps to 0, so the folder is empty too.
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

}  // namespace mv
