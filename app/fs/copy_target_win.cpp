#include "app/fs/copy_target_win.h"

#include <atomic>
#include <cstdint>

#include "app/fs/copy_temp_name.h"
#include "app/fs/path_forms.h"
#include "common/sync_error_win.h"

namespace mv {

namespace {

constexpr DWORD kReplaceBlockingAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
// Taken names passed over before the copy gives up: leftovers of crashed runs
// and other instances' files seldom hold more than a few in a row.
constexpr int kTempNameTries = 64;

// The next value for a temporary name. Each process starts in its own range,
// so that two instances writing into one folder seldom meet on a name.
std::uint32_t NextTempCounter() {
  static std::atomic<std::uint32_t> counter{static_cast<std::uint32_t>(GetCurrentProcessId()) << 16};
  return counter++;
}

std::wstring TempPathBeside(const std::wstring& destination) {
  return ExtendedPathWhenLong(ParentFolder(destination) + L"\\" + CopyTempName(NextTempCounter()));
}

UniqueFileHandle CreateNewFile(const std::wstring& path, DWORD access) {
  return UniqueFileHandle(CreateFileW(path.c_str(), access, 0, nullptr, CREATE_NEW,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool NameTaken(DWORD error) { return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS; }

// Deletes a file; a read-only one has its attributes cleared for a second
// try. Any other refusal (a file held open) leaves the file as it is.
void DeleteEvenReadOnly(const std::wstring& path) {
  if (DeleteFileW(path.c_str()) || GetLastError() != ERROR_ACCESS_DENIED) return;
  if (SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL)) DeleteFileW(path.c_str());
}

}  // namespace

std::wstring ParentFolder(const std::wstring& path) {
  std::wstring trimmed = path;
  while (!trimmed.empty() && trimmed.back() == L'\\') trimmed.pop_back();
  const std::size_t slash = trimmed.rfind(L'\\');
  return slash == std::wstring::npos ? std::wstring() : trimmed.substr(0, slash);
}

CopyTarget OpenCopyTarget(const std::wstring& destination, bool inPlace, DWORD access, TSyncError& err) {
  CopyTarget target;
  for (int attempt = 0; attempt < 2 && inPlace && !target.handle; ++attempt) {
    target.handle = CreateNewFile(destination, access);
    if (!target.handle && NameTaken(GetLastError())) inPlace = false;
  }
  if (target.handle) {
    target.path = destination;
    return target;
  }
  if (inPlace) {
    SetSyncError(L"CreateFileWrite", err);
    return target;
  }
  target.temporary = true;
  int otherFailures = 0;
  for (int attempt = 0; attempt < kTempNameTries && otherFailures < 2 && !target.handle; ++attempt) {
    target.path = TempPathBeside(destination);
    target.handle = CreateNewFile(target.path, access | MAXIMUM_ALLOWED);
    if (!target.handle && !NameTaken(GetLastError())) ++otherFailures;
  }
  if (!target.handle) SetSyncError(L"CreateFileWrite", err);
  return target;
}

void DiscardCopyTarget(CopyTarget& target) {
  target.handle.Reset();
  if (!target.path.empty()) DeleteEvenReadOnly(target.path);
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

void RemoveLeftoverTempFiles(const std::vector<std::wstring>& paths) {
  for (const std::wstring& path : paths) DeleteEvenReadOnly(ExtendedPathWhenLong(path));
}

bool WriteFileTimesAndAttributes(HANDLE file, const FileTimes& times, DWORD attributes) {
  auto stamp = [](const FILETIME& time) {
    LARGE_INTEGER value{};
    value.LowPart = time.dwLowDateTime;
    value.HighPart = static_cast<LONG>(time.dwHighDateTime);
    return value;
  };
  FILE_BASIC_INFO info{};
  info.CreationTime = stamp(times.creation);
  info.LastAccessTime = stamp(times.lastAccess);
  info.LastWriteTime = stamp(times.lastWrite);
  // 0 would leave the attributes as they are; NORMAL is the word without any.
  info.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info) != FALSE;
}

}  // namespace mv
