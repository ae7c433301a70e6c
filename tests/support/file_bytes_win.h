#pragma once
// Reading files back byte for byte in Windows tests.

#include <string>

namespace mv::test {

// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::wstring& path);
bool PathExists(const std::wstring& path);

}  // namespace mv::test
