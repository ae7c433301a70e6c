#pragma once
// Writing test files in Windows tests, often of RandomBytes.

#include <string>

#include "tests/support/random_bytes.h"

namespace mv::test {

// Replaces the file with the bytes (clearing a read-only attribute first);
// fails the calling test when it cannot.
void WriteFileBytes(const std::wstring& path, const std::string& bytes);

}  // namespace mv::test
