#pragma once
// The destination side of a copy: the file the data go to (the destination
// itself when it did not exist, else a temporary file beside it), its time
// stamps and attributes, and the final replacement.

#include <windows.h>

#include <string>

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
// data go to a new temporary file beside it. A failed open is tried once
// more (under a new name for a temporary file). On failure the handle is
// invalid and err holds "CreateFileWrite" with the system's error.
CopyTarget OpenCopyTarget(const std::wstring& destination, bool inPlace, DWORD access, TSyncError& err);

// Closes the file if still open and deletes it, read-only or not: the
// temporary file, or a destination that this copy created.
void DiscardCopyTarget(CopyTarget& target);

// Moves the finished temporary file onto destination, replacing a file there
// even when it is read-only, hidden or system. On failure the old
// destination keeps its attributes and err holds "MoveFileEx".
bool ReplaceTarget(const std::wstring& tempPath, const std::wstring& destination, TSyncError& err);

// Sets the three time stamps and the attribute word through an open handle
// in one call; false on failure (then neither may have been set).
bool WriteFileTimesAndAttributes(HANDLE file, const FileTimes& times, DWORD attributes);

}  // namespace mv
