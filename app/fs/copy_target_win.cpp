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

UniqueFileHandle CreateNewFile(const std::wstring& path, DWORD access) {
  return UniqueFileHandle(CreateFileW(path.c_str(), access, 0, nullptr, CREATE_NEW,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool NameTaken(DWORD error) { return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS; }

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
  for (int attempt = 0; attempt < 2 && !target.handle; ++attempt) {
    target.path = TempNameFor(destination);
    target.handle = CreateNewFile(target.path, access);
  }
  if (!target.handle) SetSyncError(L"CreateFileWrite", err);
  return target;
}

void DiscardCopyTarget(CopyTarget& target) {
  target.handle.Reset();
  if (target.path.empty()) return;
  SetFileAttributesW(target.path.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(target.path.c_str());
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
