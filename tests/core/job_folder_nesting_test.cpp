#include "app/fs/job_folder_nesting.h"

#include <gtest/gtest.h>

#include <string>

namespace mv::test {
namespace {

TEST(JobFolderNesting, FoldersInsideEachOtherAreFoundThroughEveryFormOfTheirPaths) {
  using enum FolderNesting;
  const struct {
    const wchar_t* folder1;
    const wchar_t* folder2;
    FolderNesting nesting;
  } cases[] = {
      {L"D:\\B\\Src\\", L"D:\\B\\", FirstInsideSecond},
      {L"D:\\B\\", L"D:\\B\\Src\\", SecondInsideFirst},
      {L"D:\\B\\", L"D:\\B\\", Same},
      {L"D:\\B", L"d:\\b\\", Same},                              // trailing backslash, letter case
      {L"D:\\", L"D:\\Sicherung", SecondInsideFirst},             // a drive root holds everything on it
      {L"C:\\\u00DCbung\\", L"c:\\\u00FCbung\\Alt", SecondInsideFirst},  // case beyond ASCII
      {L"D:/B/Src", L"D:\\B", FirstInsideSecond},                 // "/" as a separator
      {L"\\\\?\\D:\\B\\Src\\", L"D:\\B\\", FirstInsideSecond},    // extended form
      {L"\\\\?\\d:\\b\\", L"D:\\B", Same},
      {L"\\\\srv\\share\\data\\", L"\\\\?\\UNC\\SRV\\Share\\", FirstInsideSecond},
      {L"\\\\?\\unc\\srv\\share\\", L"\\\\srv\\share\\data", SecondInsideFirst},
      // Apart: a name that only begins like the other folder, siblings, other drives and shares.
      {L"D:\\B\\", L"D:\\BB\\", Apart},
      {L"D:\\B\\Src\\", L"D:\\B\\Dst\\", Apart},
      {L"C:\\B\\", L"D:\\B\\", Apart},
      {L"\\\\srv\\a\\", L"\\\\srv\\ab\\", Apart},
      // Nothing to compare yet.
      {L"", L"D:\\B\\", Apart},
      {L"D:\\B\\", L"", Apart},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareJobFolders(c.folder1, c.folder2), c.nesting)
        << std::wstring(c.folder1) << L" | " << std::wstring(c.folder2);
  }
}

}  // namespace
}  // namespace mv::test
