#pragma once
// The folder scan on the Win32 file system, and the single-item reads that
// the run and the scan use.

#include <cstdint>
#include <string>

#include "app/fs/scan.h"

namespace mv {

// Enumerates with FindFirstFileExW (standard information, large fetch).
class Win32ScanFileSystem final : public ScanFileSystem {
 public:
  std::unique_ptr<FolderEnumeration> Open(const std::wstring& pattern, FindSearch search, std::uint32_t& errorCode) override;
  std::optional<double> LocalDate(std::uint64_t fileTime) override;
  FileFacts ReadFileFacts(const std::wstring& path) override;
  double ReadDirLastAccessDate(const std::wstring& path) override;
  std::wstring ErrorMessage(std::uint32_t code) override;
};

// Reads one item's directory entry. Found: FileFound true, its size and
// attribute word, result its local last-write date (-1.0 when that cannot be
// converted). Missing or unreadable: FileFound false, FileSize -1,
// FileAttributes 0, result -1.0. Never throws.
double GetSyncFileInfo(const std::wstring& FileName, bool& FileFound, std::int64_t& FileSize,
                       std::uint32_t& FileAttributes);
// A folder's local creation / last-access date (a trailing backslash is
// ignored); -1.0 when the folder cannot be read. Never throw.
double GetDirCreationDate(const std::wstring& DirName);
double GetDirLastAccessDate(const std::wstring& DirName);

}  // namespace mv
