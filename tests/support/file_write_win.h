#pragma once
// Writing test files in Windows tests.

#include <cstddef>
#include <string>

namespace mv::test {

// Replaces the file with the bytes (clearing a read-only attribute first);
// fails the calling test when it cannot.
void WriteFileBytes(const std::wstring& path, const std::string& bytes);

// Reproducible pseudo-random bytes.
std::string RandomBytes(std::size_t count, unsigned seed);

}  // namespace mv::test
