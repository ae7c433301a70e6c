#pragma once
// The folder scan: enumerates one job folder (recursively when subfolders are
// included) and records every file and folder that passes the job's filters in
// the run's two lists, keyed by the path relative to the job folder. The run
// scans Folder 1 and then Folder 2 into the same lists, so that each key ends
// up once, carrying what each side saw.
//
// The enumeration itself goes through the ScanFileSystem seam; the product's
// implementation is Win32ScanFileSystem (app/fs/scan_win.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "app/fs/filter.h"
#include "app/fs/folder_marks.h"
#include "app/fs/scan_errors.h"
#include "app/fs/sync_lists.h"
#include "app/fs/file_work_progress.h"
#include "common/language.h"

namespace mv {

inline constexpr std::uint32_t kAttributeDirectory = 0x10;
inline constexpr std::uint32_t kAttributeReparsePoint = 0x400;

// One directory entry as the enumeration returns it.
struct FoundItem {
  std::wstring_view name;  // valid until the enumeration moves on
  std::uint32_t attributes = 0;
  std::int64_t size = 0;
  std::uint64_t lastWriteTime = 0;   // file time: 100 ns units since 1601, UTC
  std::uint64_t lastAccessTime = 0;
};

enum class FindSearch { NameMatch, LimitToDirectories };

class FolderEnumeration {
 public:
  virtual ~FolderEnumeration() = default;
  virtual const FoundItem& Current() const = 0;
  // Moves to the next entry. Returns 0, or the system error code read right
  // after the failing call (kErrorNoMoreFiles at the end).
  virtual std::uint32_t Next() = 0;
};

class ScanFileSystem {
 public:
  virtual ~ScanFileSystem() = default;
  // An enumeration of `pattern` standing on its first entry; on failure
  // nullptr, with the system error code in `errorCode`.
  virtual std::unique_ptr<FolderEnumeration> Open(const std::wstring& pattern, FindSearch search,
                                                  std::uint32_t& errorCode) = 0;
  // A file time as a local OLE date; nothing when the conversion fails.
  virtual std::optional<double> LocalDate(std::uint64_t fileTime) = 0;
  // One file's facts read on their own (GetSyncFileInfo).
  virtual FileFacts ReadFileFacts(const std::wstring& path) = 0;
  // One folder's last-access date read on its own (GetDirLastAccessDate).
  virtual double ReadDirLastAccessDate(const std::wstring& path) = 0;
  // The system's message for an error code, trimmed as TSyncError wants it.
  virtual std::wstring ErrorMessage(std::uint32_t code) = 0;
};

enum class SubFolders { Skip, Include };
enum class LinkHandling { Skip, Follow };

// The arguments that stay the same through every level of one scan.
struct ScanRequest {
  ScanMode SyncFolderNumber = ScanMode::NamesOnly;
  std::size_t StartPos = 1;  // 1-based position in a full path at which keys start
  const FilterSet& filters;
  SubFolders SubDirs = SubFolders::Include;
  LinkHandling links = LinkHandling::Follow;  // the program option FollowLinks
  SyncFileList& fileList;
  SyncDirList& dirList;
  double& SyncFilesCount;  // grows by 1.0 per listed file, also for keys listed before
  std::deque<std::wstring>* ErrorFiles = nullptr;  // warning lines go here when given
  std::vector<std::wstring>* MailReport = nullptr;  // and here when given
  FolderMarks* marks = nullptr;  // the folders that failed and the links entered, when given
  // Full paths of the temporary files of broken-off copies (IsCopyTempName)
  // go here when given; such files are never listed.
  std::vector<std::wstring>* LeftoverTempFiles = nullptr;
};

// Scans `SyncFolder` (a folder path ending with a backslash). Progress goes to
// `progress`, which is asked before each entry whether the run is cancelled
// and told of the run's warnings with each warning line. Returns normally on
// completion, cancellation and ordinary failures: a folder whose listing
// failed, access denied included, gets a warning line and is marked unknown.
// Throws ScanNetworkFailure when a network failure persists after one retry.
void GetSyncFiles(const std::wstring& SyncFolder, const ScanRequest& request, ScanFileSystem& fileSystem,
                  FileWorkProgress& progress, const LangStrings& strings);

}  // namespace mv
