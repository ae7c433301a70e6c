#pragma once
// Small rules on path texts that need no file system.

#include <string>

namespace mv {

// The path with one trailing backslash added when it has none; "" stays "".
std::wstring WithTrailingBackslash(std::wstring path);
// The path with one trailing backslash removed when it has one.
std::wstring WithoutTrailingBackslash(std::wstring path);

}  // namespace mv
