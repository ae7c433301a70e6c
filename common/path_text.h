#pragma once
// Small rules on path texts that need no file system.

#include <string>

namespace mv {

// The path with one trailing backslash added when it has none; "" stays "".
std::wstring WithTrailingBackslash(std::wstring path);
// The path with one trailing backslash removed when it has one.
std::wstring WithoutTrailingBackslash(std::wstring path);
// The folder that holds a path: everything up to and including its last
// backslash, so a folder path with a trailing backslash gives itself. Empty
// when the path has no backslash.
std::wstring ContainingFolder(const std::wstring& path);

}  // namespace mv
