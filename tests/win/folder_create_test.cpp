/*
 * Checks CreateFolderWithParents on a table of paths. Nested, existing, slash-separated and
 * extended-length paths must succeed and leave the folder in place. A path naming a file, a path
 * below that file and the empty path must fail and record the failing API in the error.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/fs/folder_create_win.h"
#include "app/fs/path_system_win.h"
#include "tests/support/file_write_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

TEST(FolderCreation, MakesEveryMissingLevelAndSaysWhatStandsInTheWay) {
  const std::wstring folder = MakeTestFolder(L"folder-create");
  // The file "datei" is written first, so the two failure cases find a file in the way.
  WriteFileBytes(folder + L"datei", "x");
  struct Case {
    std::wstring path;
    bool created;
    std::wstring folderAfterwards;  // empty: nothing to look for
  };
  const Case cases[] = {
      {folder + L"a\\b\\c\\", true, folder + L"a\\b\\c"},
      {folder + L"a\\b\\c", true, folder + L"a\\b\\c"},  // already there
      {folder + L"x/y/", true, folder + L"x\\y"},         // forward slashes
      {L"\\\\?\\" + folder + L"lang\\weg", true, folder + L"lang\\weg"},
      {folder + L"datei", false, L""},                    // a file of that name
      {folder + L"datei\\unter", false, L""},
      {L"", false, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    TSyncError err;
    EXPECT_EQ(CreateFolderWithParents(c.path, err), c.created);
    if (!c.created) {
      EXPECT_FALSE(err.Api.empty());
    }
    if (!c.folderAfterwards.empty()) {
      EXPECT_TRUE(DirExists(c.folderAfterwards));
    }
  }
}

}  // namespace
}  // namespace mv::test
