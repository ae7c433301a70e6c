#pragma once
// The destination side of a copy: the file the data go to (the destination
// itself when it did not exist, else a temporary file beside it), its time
// stamps and attributes, the final replacement, and the removal of temporary
// files that a broken-off copy left behind.
//
// Paths handed to these functions are in the form the system calls take
// (ExtendedPathWhenLong); the temporary path they make is in that form too.

#include <windows.h>

#include <string>
#include <vector>

#include "app/fs/file_time_win.h"
#include "common/sync_error.h"
#include "common/handles_win.h"

namespace mv {

// The folder part of a path, without the trailing backslash; empty when the
// path has no backslash.
std::wstring ParentFolder(const std::wstring& path);

// The file a copy writes. `temporary` tells whether it is a temporary file
// that must replace the destination at the end, or the destination itself.
struct CopyTarget {
  std::wstring path;
  UniqueFileHandle handle;
  bool temporary = false;
};

// Opens the file a copy writes, without sharing and with backup semantics;
// `access` holds GENERIC_WRITE and may add GENERIC_READ. A destination that
// did not exist (`inPlace`) is created under its own name, so no rename is
// needed; if a file of that name has appeared meanwhile, or otherwise, the
// data go to a new temporary file beside it (named by CopyTempName), opened
// with every right the folder grants besides, so that the destination's
// security descriptor can be put on it. A temporary name that is taken is
// passed over for the next counter value; any other failed open is tried
// once more. On failure the handle is invalid and err holds
// "CreateFileWrite" with the system's error.
CopyTarget OpenCopyTarget(const std::wstring& destination, bool inPlace, DWORD access, TSyncError& err);

// Closes the file if still open and deletes it, read-only or not: the
// temporary file, or a destination that this copy created.
void DiscardCopyTarget(CopyTarget& target);

// Renames the finished temporary file onto destination in one step,
// replacing the file there even when it is read-only, hidden or system; the
// destination's name never stands empty. On failure nothing was renamed,
// the old destination keeps its attributes and err holds "MoveFileEx".
bool ReplaceTarget(const std::wstring& tempPath, const std::wstring& destination, TSyncError& err);

// Deletes temporary files that broken-off copies left (full paths, in any
// form), read-only or not. A file that cannot be deleted stays without a
// word: another running copy holds its own temporary file without sharing.
void RemoveLeftoverTempFiles(const std::vector<std::wstring>& paths);

// Sets the three time stamps and the attribute word through an open handle
// in one call; false on failure (then neither may have been set).
bool WriteFileTimesAndAttributes(HANDLE file, const FileTimes& times, DWORD attributes);

}  // namespace mv
