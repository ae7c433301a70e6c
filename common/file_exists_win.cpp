/*
 * Tells a file from a folder or a missing path with one attribute read through GetFileAttributesW.
 */
#include "common/file_exists_win.h"

#include <windows.h>

namespace mv {

bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace mv
