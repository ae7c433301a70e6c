#pragma once
#include <string>
#include <vector>

namespace mv {

// The names of the files "*.ini" in `folder` (with a trailing backslash), in
// the order the file system returns them; folders are left out, files of any
// attributes are listed. Empty when the folder cannot be read.
std::vector<std::wstring> LanguageFileNames(const std::wstring& folder);

}  // namespace mv
