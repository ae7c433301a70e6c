#pragma once
// Removing files and folders on the target side of a run, and carrying a
// folder's attributes, time stamps and rights across to its partner.

#include <string>

#include "app/fs/file_work_progress.h"
#include "common/language.h"
#include "common/sync_error.h"

namespace mv {

enum class RecycleBinUse { Direct, RecycleBin };
enum class RightsCopy { Skip, Copy };

// Moves one file into the recycle bin through the shell, silently and without
// confirmation. A long-path prefix is removed first, since the shell does not
// take such names. True when the shell reports success; no error record (the
// caller reports a failure).
bool RecycleFile(const std::wstring& fileName);

// True when the folder can be listed and holds no entry besides "." and "..".
// A folder that cannot be listed counts as not empty.
bool IsDirectoryEmpty(const std::wstring& dirName);

// Removes one empty folder; a folder with content is never touched. `err` is
// cleared first.
// - Not empty or not listable: false, err = ("IsDirectoryEmpty", 0, "Dir not empty").
// - RecycleBin: the shell moves the folder (named without its trailing
//   backslash; a long-path prefix stays) into the recycle bin. When the shell
//   fails, err records "ShFileOperation" with the shell's result as its code
//   and the folder is removed directly as below; the result is that
//   removal's, and err keeps the shell's error.
// - Direct: the folder's attributes are reset to plain directory (read-only,
//   hidden and system cleared) and the folder is removed; on failure err
//   records "RemoveDir".
bool RemoveSyncFolder(const std::wstring& dirName, RecycleBinUse use, TSyncError& err);

// Carries the attribute word, the three time stamps and, with RightsCopy::Copy,
// the security descriptor of sourceDir onto destDir (both ending in a
// backslash). Nothing happens when either is a drive root. Only what differs
// is written. A failed attribute or rights write records a warning line in
// the run's lists; failed time stamps are left silently. Processes pending
// window messages after the times and again after the rights. Never throws.
void SyncDirAttributes(const std::wstring& sourceDir, const std::wstring& destDir, RightsCopy copyRights,
                       const LangStrings& strings, FileWorkProgress& progress);

}  // namespace mv
