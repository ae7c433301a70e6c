/*
 * Writes a test file through Win32 and reports any failure as a gtest failure.
 */
#include "tests/support/file_write_win.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "common/handles_win.h"

namespace mv::test {

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  // CREATE_ALWAYS refuses a hidden or read-only file, so those attributes are cleared first.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
  // ASSERT in a void function returns only from this helper; the calling test goes on unless it
  // checks for fatal failures.
  ASSERT_TRUE(file.Valid()) << GetLastError();
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  ASSERT_EQ(written, bytes.size());
}

}  // namespace mv::test
