/*
 * Win32 helpers that read test results back: the whole contents of a file, whether a path exists,
 * and a sorted listing of a folder.
 */
#include "tests/support/file_bytes_win.h"

#include <windows.h>

#include <algorithm>

#include "common/handles_win.h"

namespace mv::test {

std::string ReadFileBytes(const std::wstring& path) {
  // Sharing read and write lets the file be read while another handle still has it open for
  // writing.
  UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
  std::string bytes;
  if (!file) return bytes;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file.Get(), buffer, sizeof(buffer), &read, nullptr) && read > 0) bytes.append(buffer, read);
  return bytes;
}

bool PathExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::wstring> FolderNames(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW data{};
  // "*" is appended directly, so the folder must end in a backslash.
  UniqueFindHandle find(FindFirstFileW((folder + L"*").c_str(), &data));
  if (!find) return names;
  do {
    const std::wstring name = data.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(find.Get(), &data));
  // Sorted, so tests can compare against a fixed list whatever order the enumeration gives.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace mv::test
