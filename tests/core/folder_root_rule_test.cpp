#include "app/fs/folder_root_rule.h"

#include <gtest/gtest.h>

namespace mv::test {
namespace {

TEST(IsPathItsOwnParent, HoldsForDriveRootsOnly) {
  const std::pair<std::wstring, bool> cases[] = {
      {L"C:\\", true},
      {L"\\\\?\\C:\\", true},
      {L"C:\\Data\\", false},
      {L"C:\\Data", false},
      {L"\\\\?\\C:\\Data\\", false},
      {L"\\\\srv\\share\\", false},
      {L"\\\\srv\\share\\dir\\", false},
      {L"", false},
      {L"relative\\", false},
  };
  for (const auto& [path, isRoot] : cases) EXPECT_EQ(IsPathItsOwnParent(path), isRoot) << path;
}

}  // namespace
}  // namespace mv::test
