#pragma once
// Creating a folder together with every missing folder above it: the one rule
// the copy, the report files, the state file and the job folders share.

#include <string>

#include "common/sync_error.h"

namespace mv {

// Creates the folder (trailing "\" or "/" allowed) and every missing level
// above it, up to the drive, share or extended-path root, which is never
// created. True when it is a folder afterwards, also when another process
// created it meanwhile; false with `err` when the path is empty, names an
// existing file, or the folder cannot be created.
bool CreateFolderWithParents(const std::wstring& folder, TSyncError& err);

}  // namespace mv
