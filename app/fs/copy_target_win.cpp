#include "app/fs/copy_target_win.h"

#include <atomic>

#include "app/fs/path_forms.h"
#include "common/sync_error_win.h"

namespace mv {

namespace {

constexpr DWORD kReplaceBlockingAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

std::wstring Hex(std::uint32_t value) {
  constexpr wchar_t kDigits[] = L"0123456789abcdef";
  std::wstring text;
  do {
    text.insert(text.begin(), kDigits[value & 0xFu]);
    value >>= 4;
  } while (value != 0);
  return text;
}

// A name beside destination that no other copy of this or another process uses.
std::wstring TempNameFor(const std::wstring& destination) {
  static std::atomic<std::uint32_t> counter{0};
  return destination + L".~" + Hex(GetCurrentProcessId()) + L"-" + Hex(++counter) + L".mvtmp";
}

}  // namespace

std::wstring ParentFolder(const std::wstring& path) {
  std::wstring trimmed = path;
  while (!trimmed.empty() && trimmed.back() == L'\\') trimmed.pop_back();
  const std::size_t slash = trimmed.rfind(L'\\');
  return slash == std::wstring::npos ? std::wstring() : trimmed.substr(0, slash);
}

bool CreateFolderPath(const std::wstring& folder) {
  std::wstring path = folder;
  while (!path.empty() && path.back() == L'\\') path.pop_back();
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const std::wstring parent = ParentFolder(path);
  if (parent.size() > GetDrivePart(path).size()) CreateFolderPath(parent);
  if (CreateDirectoryW(path.c_str(), nullptr)) return true;
  const DWORD now = GetFileAttributesW(path.c_str());
  return now != INVALID_FILE_ATTRIBUTES && (now & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

TempTarget CreateTempTarget(const std::wstring& destination, TSyncError& err) {
  TempTarget temp;
  for (int attempt = 0; attempt < 2 && !temp.handle; ++attempt) {
    temp.path = TempNameFor(destination);
    temp.handle.Reset(CreateFileW(temp.path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_FLAG_BACKUP_SEMANTICS | FILE_ATTRIBUTE_NORMAL, nullptr));
  }
  if (!temp.handle) SetSyncError(L"CreateFileWrite", err);
  return temp;
}

void DiscardTempTarget(TempTarget& temp) {
  temp.handle.Reset();
  if (temp.path.empty()) return;
  SetFileAttributesW(temp.path.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(temp.path.c_str());
}

bool ReplaceTarget(const std::wstring& tempPath, const std::wstring& destination, TSyncError& err) {
  const DWORD old = GetFileAttributesW(destination.c_str());
  const bool clearFirst = old != INVALID_FILE_ATTRIBUTES && (old & kReplaceBlockingAttributes) != 0;
  if (clearFirst) SetFileAttributesW(destination.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (MoveFileExW(tempPath.c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  SetSyncError(L"MoveFileEx", err);
  if (clearFirst) SetFileAttributesW(destination.c_str(), old);
  return false;
}

bool ReadFileTimes(HANDLE file, FileTimes& times) {
  return GetFileTime(file, &times.creation, &times.lastAccess, &times.lastWrite) != FALSE;
}

bool WriteFileTimes(HANDLE file, const FileTimes& times) {
  return SetFileTime(file, &times.creation, &times.lastAccess, &times.lastWrite) != FALSE;
}

}  // namespace mv
