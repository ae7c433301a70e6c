/*
 * Creates a folder and its missing parents by recursing from the deepest level upward, then
 * creating each level on the way back. Each level first checks its attributes, so an existing
 * folder ends the recursion and an existing non-folder at that name fails with
 * ERROR_ALREADY_EXISTS.
 */
#include "app/fs/folder_create_win.h"

#include <windows.h>

#include "app/fs/path_forms.h"
#include "common/sync_error_win.h"

namespace mv {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

bool CreateFolderWithParents(const std::wstring& folder, TSyncError& err) {
  std::wstring path = folder;
  while (!path.empty() && IsSeparator(path.back())) path.pop_back();
  if (path.empty()) {
    SetSyncErrorCode(L"CreateDirectory", ERROR_INVALID_NAME, err);
    return false;
  }
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return true;
    SetSyncErrorCode(L"CreateDirectory", ERROR_ALREADY_EXISTS, err);
    return false;
  }
  // A parent that cannot be created shows in the creation of this level.
  const std::size_t separator = path.find_last_of(L"\\/");
  // Recursion stops at the drive part: for C:\a the separator sits at index 2, which equals the
  // length of "C:", so C: itself is never created.
  if (separator != std::wstring::npos && separator > GetDrivePart(path).size()) {
    CreateFolderWithParents(path.substr(0, separator), err);
  }
  if (CreateDirectoryW(path.c_str(), nullptr)) return true;
  SetSyncError(L"CreateDirectory", err);
  return IsFolder(path);
}

}  // namespace mv
