#pragma once
// Reading files and folders back in Windows tests.

#include <string>
#include <vector>

namespace mv::test {

// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::wstring& path);
bool PathExists(const std::wstring& path);
// The names in a folder (with trailing backslash), sorted, without "." and "..".
std::vector<std::wstring> FolderNames(const std::wstring& folder);

}  // namespace mv::test
