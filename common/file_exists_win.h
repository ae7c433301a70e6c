#pragma once
// Whether a file is there.

#include <string>

namespace mv {

// True when the path names an existing file; false for a folder, a missing
// path and a path whose attributes cannot be read.
bool FileExists(const std::wstring& path);

}  // namespace mv
