#pragma once
// The destination side of a copy: the temporary file beside the destination,
// its time stamps and attributes, and the final replacement.

#include <windows.h>

#include <string>

#include "common/sync_error.h"
#include "common/win_handles.h"

namespace mv {

struct FileTimes {
  FILETIME creation{};
  FILETIME lastAccess{};
  FILETIME lastWrite{};
};

// Creates the folder and every missing level above it. True when it exists afterwards.
bool CreateFolderPath(const std::wstring& folder);

// The folder part of a path, without the trailing backslash; empty when the
// path has no backslash.
std::wstring ParentFolder(const std::wstring& path);

// A new temporary file beside destination, opened for writing without sharing
// (backup semantics); a name already taken or a failed open is tried once
// more under a new name. On failure the handle is invalid and err holds
// "CreateFileWrite" with the system's error.
struct TempTarget {
  std::wstring path;
  UniqueFileHandle handle;
};
TempTarget CreateTempTarget(const std::wstring& destination, TSyncError& err);

// Closes the temporary file if still open and deletes it, read-only or not.
void DiscardTempTarget(TempTarget& temp);

// Moves the finished temporary file onto destination, replacing a file there
// even when it is read-only, hidden or system. On failure the old
// destination keeps its attributes and err holds "MoveFileEx".
bool ReplaceTarget(const std::wstring& tempPath, const std::wstring& destination, TSyncError& err);

// The three time stamps of an open file; false on failure.
bool ReadFileTimes(HANDLE file, FileTimes& times);
// Sets the three time stamps through an open handle; false on failure.
bool WriteFileTimes(HANDLE file, const FileTimes& times);

}  // namespace mv
