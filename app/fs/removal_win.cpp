#include "app/fs/removal_win.h"

#include <windows.h>
#include <shellapi.h>

#include "app/fs/copy_security_win.h"
#include "app/fs/file_time_win.h"
#include "app/fs/folder_root_rule.h"
#include "app/fs/path_forms.h"
#include "common/path_text.h"
#include "common/sync_error_win.h"
#include "common/handles_win.h"

namespace mv {
namespace {

constexpr FILEOP_FLAGS kRecycleFileFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_ALLOWUNDO;
constexpr FILEOP_FLAGS kRecycleFolderFlags = kRecycleFileFlags | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
static_assert(kRecycleFileFlags == 0x54 && kRecycleFolderFlags == 0x654);

// The shell's delete of one item; 0 on success, else the shell's error code.
int ShellDelete(const std::wstring& path, FILEOP_FLAGS flags) {
  const std::wstring source = path + L'\0';  // the list ends with a second zero
  SHFILEOPSTRUCTW op{};
  op.wFunc = FO_DELETE;
  op.pFrom = source.c_str();
  op.fFlags = flags;
  return SHFileOperationW(&op);
}

bool RemoveFolderDirect(const std::wstring& dirName) {
  SetFileAttributesW(dirName.c_str(), FILE_ATTRIBUTE_DIRECTORY);
  return RemoveDirectoryW(dirName.c_str()) != FALSE;
}

UniqueFileHandle OpenFolder(const std::wstring& dir, DWORD access) {
  return UniqueFileHandle(CreateFileW(dir.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// Failures are left silently: a folder whose times cannot be carried keeps its
// own. The destination is opened for reading attributes too, since reading
// its times (to skip an unneeded write) needs that access.
void SyncDirTimes(const std::wstring& sourceDir, const std::wstring& destDir) {
  const UniqueFileHandle source = OpenFolder(sourceDir, FILE_READ_ATTRIBUTES);
  const UniqueFileHandle dest = OpenFolder(destDir, FILE_WRITE_ATTRIBUTES | FILE_READ_ATTRIBUTES);
  if (!source || !dest) return;
  FileTimes from, to;
  if (!ReadFileTimes(source.Get(), from) || !ReadFileTimes(dest.Get(), to) || from == to) return;
  WriteFileTimes(dest.Get(), from);
}

void SyncDirAttributeWord(const std::wstring& sourceDir, const std::wstring& destDir, const LangStrings& strings,
                          FileWorkProgress& progress) {
  const DWORD source = GetFileAttributesW(sourceDir.c_str());
  if (source == INVALID_FILE_ATTRIBUTES || source == GetFileAttributesW(destDir.c_str())) return;
  if (!SetFileAttributesW(destDir.c_str(), source))
    progress.RecordWarning(strings.Str(Msg::AttributesNotApplied) + destDir + strings.Str(Msg::QuotePeriod));
}

}  // namespace

bool RecycleFile(const std::wstring& fileName) {
  return ShellDelete(RemoveLongPathPrefix(fileName), kRecycleFileFlags) == 0;
}

bool IsDirectoryEmpty(const std::wstring& dirName) {
  WIN32_FIND_DATAW entry;
  const std::wstring pattern = WithTrailingBackslash(dirName) + L"*.*";
  const UniqueFindHandle find(
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
  if (!find) return false;
  do {
    const std::wstring name = entry.cFileName;
    if (name != L"." && name != L"..") return false;
  } while (FindNextFileW(find.Get(), &entry));
  return GetLastError() == ERROR_NO_MORE_FILES;
}

bool RemoveSyncFolder(const std::wstring& dirName, RecycleBinUse use, TSyncError& err) {
  err.Reset();
  if (!IsDirectoryEmpty(dirName)) {
    err = TSyncError{L"IsDirectoryEmpty", 0, L"Dir not empty"};
    return false;
  }
  if (use == RecycleBinUse::RecycleBin) {
    const int shellResult = ShellDelete(WithoutTrailingBackslash(dirName), kRecycleFolderFlags);
    if (shellResult == 0) return true;
    // The shell's result is its error; it does not reliably set the thread's last error.
    SetSyncErrorCode(L"ShFileOperation", static_cast<std::uint32_t>(shellResult), err);
    return RemoveFolderDirect(dirName);
  }
  if (RemoveFolderDirect(dirName)) return true;
  SetSyncError(L"RemoveDir", err);
  return false;
}

void SyncDirAttributes(const std::wstring& sourceDir, const std::wstring& destDir, RightsCopy copyRights,
                       const LangStrings& strings, FileWorkProgress& progress) {
  try {
    if (IsPathItsOwnParent(sourceDir) || IsPathItsOwnParent(destDir)) return;
    SyncDirAttributeWord(sourceDir, destDir, strings, progress);
    SyncDirTimes(sourceDir, destDir);
    progress.PumpNow();
    if (copyRights == RightsCopy::Copy) {
      if (!CopyFileSecurity(sourceDir, destDir))
        progress.RecordWarning(strings.Str(Msg::PermissionsNotApplied) + destDir + strings.Str(Msg::QuotePeriod));
      progress.PumpNow();
    }
  } catch (...) {
    // A folder whose attributes cannot be carried must not end the run.
  }
}

}  // namespace mv
