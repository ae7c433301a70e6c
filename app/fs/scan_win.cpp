/*
 * Implements the scan's file-system seam on Win32. Open wraps FindFirstFileExW in an enumeration
 * that copies each found entry into a FoundItem, and Next advances it with FindNextFileW. The
 * single-item reads (GetSyncFileInfo, GetDirCreationDate, GetDirLastAccessDate) each open a
 * one-shot find on the item's own path and convert its file times to local dates, with -1.0
 * marking a missing entry or a failed conversion.
 */
#include "app/fs/scan_win.h"

#include <windows.h>

#include "app/fs/file_time_win.h"
#include "common/path_text.h"
#include "common/sync_error_win.h"
#include "common/handles_win.h"

namespace mv {

namespace {

class Win32FolderEnumeration final : public FolderEnumeration {
 public:
  // Opens `pattern`; an invalid object (Valid() false) carries the error in `errorCode`.
  Win32FolderEnumeration(const std::wstring& pattern, FindSearch search, std::uint32_t& errorCode) {
    const FINDEX_SEARCH_OPS op = search == FindSearch::LimitToDirectories ? FindExSearchLimitToDirectories
                                                                            : FindExSearchNameMatch;
    // Every supported system (Windows 7 and later) knows large fetches.
    handle_.Reset(FindFirstFileExW(pattern.c_str(), FindExInfoStandard, &data_, op, nullptr, FIND_FIRST_EX_LARGE_FETCH));
    // GetLastError must be read right after the failing call, before another API call can
    // overwrite it; a valid handle already stands on the first entry, so that entry is loaded at
    // once.
    errorCode = handle_ ? 0 : GetLastError();
    if (handle_) Load();
  }
  bool Valid() const { return handle_.Valid(); }
  const FoundItem& Current() const override { return item_; }
  std::uint32_t Next() override {
    // Returns the raw code of the failing call, kErrorNoMoreFiles at the end of the listing; Load
    // runs only after a successful step.
    if (!FindNextFileW(handle_.Get(), &data_)) return GetLastError();
    Load();
    return 0;
  }

 private:
  void Load() {
    // name views data_.cFileName, so it stays valid only until the next FindNextFileW overwrites
    // data_.
    item_.name = data_.cFileName;
    item_.attributes = data_.dwFileAttributes;
    // The size comes in two 32-bit halves: high 1 and low 5 give 4294967301.
    item_.size = static_cast<std::int64_t>((static_cast<std::uint64_t>(data_.nFileSizeHigh) << 32) | data_.nFileSizeLow);
    item_.lastWriteTime = FileTimeValue(data_.ftLastWriteTime);
    item_.lastAccessTime = FileTimeValue(data_.ftLastAccessTime);
  }

  UniqueFindHandle handle_;
  WIN32_FIND_DATAW data_{};
  FoundItem item_;
};

// The directory entry of one item, read by a single-item find.
bool ReadEntry(const std::wstring& path, WIN32_FIND_DATAW& data) {
  UniqueFindHandle find(FindFirstFileW(path.c_str(), &data));
  return find.Valid();
}

}  // namespace

std::unique_ptr<FolderEnumeration> Win32ScanFileSystem::Open(const std::wstring& pattern, FindSearch search,
                                                             std::uint32_t& errorCode) {
  auto enumeration = std::make_unique<Win32FolderEnumeration>(pattern, search, errorCode);
  // An invalid enumeration is discarded, so callers see nullptr with the code already set in
  // errorCode.
  if (!enumeration->Valid()) return nullptr;
  return enumeration;
}

std::optional<double> Win32ScanFileSystem::LocalDate(std::uint64_t fileTime) { return FileTimeToLocalDate(fileTime); }

FileFacts Win32ScanFileSystem::ReadFileFacts(const std::wstring& path) {
  bool found = false;
  FileFacts facts;
  facts.date = GetSyncFileInfo(path, found, facts.size, facts.attributes);
  return facts;
}

double Win32ScanFileSystem::ReadDirLastAccessDate(const std::wstring& path) { return GetDirLastAccessDate(path); }

std::wstring Win32ScanFileSystem::ErrorMessage(std::uint32_t code) { return SystemMessage(code); }

double GetSyncFileInfo(const std::wstring& FileName, bool& FileFound, std::int64_t& FileSize,
                       std::uint32_t& FileAttributes) {
  FileFound = false;
  FileSize = -1;
  FileAttributes = 0;
  WIN32_FIND_DATAW data;
  if (!ReadEntry(FileName, data)) return -1.0;
  FileFound = true;
  FileSize = static_cast<std::int64_t>((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
  FileAttributes = data.dwFileAttributes;
  return FileTimeToLocalDate(data.ftLastWriteTime).value_or(-1.0);
}

double GetDirCreationDate(const std::wstring& DirName) {
  WIN32_FIND_DATAW data;
  // The single-item find is given the folder's own name, without the trailing backslash.
  if (!ReadEntry(WithoutTrailingBackslash(DirName), data)) return -1.0;
  return FileTimeToLocalDate(data.ftCreationTime).value_or(-1.0);
}

double GetDirLastAccessDate(const std::wstring& DirName) {
  WIN32_FIND_DATAW data;
  if (!ReadEntry(WithoutTrailingBackslash(DirName), data)) return -1.0;
  return FileTimeToLocalDate(data.ftLastAccessTime).value_or(-1.0);
}

}  // namespace mv
