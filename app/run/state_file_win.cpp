/*
 * Windows file access for the state file. LoadProt opens the file, takes its last-write time as
 * the state date and passes its bytes to DecodeStateFile. SaveProt creates the folder, writes the
 * lines through WriteLinesReplacing and, for KeepPrevious, puts back the last-write time the file
 * had before. The time to keep is read before writing, because the write changes it.
 */
#include "app/run/state_file_win.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "app/fs/file_time_win.h"
#include "app/fs/folder_create_win.h"
#include "app/report/report_files_win.h"
#include "app/run/state_file.h"
#include "common/handles_win.h"

namespace mv {

namespace {

// Files larger than this are not state files of ours.
constexpr LONGLONG kMaxStateFileBytes = 1LL << 30;

bool ReadAll(HANDLE file, std::string& bytes) {
  LARGE_INTEGER size{};
  // A size that cannot be read, or one over 1 GiB, fails before any memory is reserved.
  if (!GetFileSizeEx(file, &size) || size.QuadPart > kMaxStateFileBytes) return false;
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    // Reads in chunks of at most 1 MiB so each request fits a DWORD. A read of zero bytes before
    // the expected size fails, for instance when the file shrinks during the read.
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    if (!ReadFile(file, bytes.data() + done, want, &read, nullptr) || read == 0) return false;
    done += read;
  }
  return true;
}

// 1980-01-01 00:00 UTC: older than any folder a run meets, and within the
// range of every file system a state file may lie on.
constexpr std::uint64_t kOldestStampFileTime = 119600064000000000ULL;

// With no existing file to take a time from, the fixed 1980 stamp is kept instead.
FILETIME StampToKeep(const std::wstring& file) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) return data.ftLastWriteTime;
  FILETIME oldest{};
  oldest.dwLowDateTime = static_cast<DWORD>(kOldestStampFileTime);
  oldest.dwHighDateTime = static_cast<DWORD>(kOldestStampFileTime >> 32);
  return oldest;
}

bool SetLastWriteTime(const std::wstring& file, const FILETIME& lastWrite) {
  UniqueFileHandle handle(CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  return handle && SetFileTime(handle.Get(), nullptr, nullptr, &lastWrite);
}

}  // namespace

std::optional<TwoWayState> LoadProt(const std::wstring& file) {
  UniqueFileHandle handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) return std::nullopt;
  FILETIME lastWrite{};
  std::string bytes;
  // The time and the bytes both come from the same open handle, so they belong to one file.
  if (!GetFileTime(handle.Get(), nullptr, nullptr, &lastWrite) || !ReadAll(handle.Get(), bytes)) return std::nullopt;
  const std::optional<double> stateDate = FileTimeToLocalDate(lastWrite);
  std::optional<StateList> list = DecodeStateFile(bytes);
  if (!stateDate || !list) return std::nullopt;
  return TwoWayState(std::move(*list), *stateDate);
}

bool SaveProt(const StateList& list, const std::wstring& file, StateStamp stamp) {
  TSyncError err;
  const std::size_t slash = file.find_last_of(L'\\');
  // A file name without a backslash creates no folder.
  if (slash != std::wstring::npos && !CreateFolderWithParents(file.substr(0, slash), err)) return false;
  const FILETIME previous = StampToKeep(file);
  if (!WriteLinesReplacing(file, StateFileLines(list), TextFileEncoding::Utf8WithBom, err)) return false;
  // With SavedNow, the time left by the write stands. If the old time cannot be set back, the
  // result is false even though the new contents are already in place.
  return stamp == StateStamp::SavedNow || SetLastWriteTime(file, previous);
}

}  // namespace mv
