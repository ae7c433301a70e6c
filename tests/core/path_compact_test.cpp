#include <gtest/gtest.h>

#include <string>

#include "common/path_compact.h"
#include "common/path_text.h"

namespace mv::test {
namespace {

// Measures in characters: a text fits when it has at most `width` of them.
TextFits AtMost(std::size_t width) {
  return [width](const std::wstring& text) { return text.size() <= width; };
}

TEST(PathCompact, FoldersAfterTheRootGiveWayFromTheLeft) {
  const std::wstring path = L"C:\\Daten\\Fotos\\2026\\Urlaub.jpg";  // 30 characters
  struct Case {
    std::size_t width;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {30, L"C:\\Daten\\Fotos\\2026\\Urlaub.jpg"},
      {29, L"C:\\...\\Fotos\\2026\\Urlaub.jpg"},
      {22, L"C:\\...\\2026\\Urlaub.jpg"},
      {21, L"C:\\...\\Urlaub.jpg"},
      {16, L"C:\\...\\Urlaub..."},
      {3, L"..."},
      {0, L"..."},
  };
  for (const Case& c : cases) {
    const std::wstring fitted = CompactPathToFit(path, AtMost(c.width));
    EXPECT_EQ(fitted, c.expected) << c.width;
  }
}

TEST(PathCompact, NetworkRootsAndFolderPathsKeepTheirShape) {
  EXPECT_EQ(CompactPathToFit(L"\\\\server\\share\\Projekte\\Plan.xlsx", AtMost(24)), L"\\\\server\\...\\Plan.xlsx");
  // A folder's trailing backslash stays with its last name.
  EXPECT_EQ(CompactPathToFit(L"D:\\Sicherung\\Alte Fotos\\", AtMost(18)), L"D:\\...\\Alte Fotos\\");
  // Nothing to leave out between the root and the name: the end is cut.
  EXPECT_EQ(CompactPathToFit(L"C:\\Urlaubsbilder.zip", AtMost(10)), L"C:\\Urla...");
}

TEST(PathText, TheContainingFolderKeepsItsBackslash) {
  EXPECT_EQ(ContainingFolder(L"C:\\Daten\\a.txt"), L"C:\\Daten\\");
  EXPECT_EQ(ContainingFolder(L"C:\\Daten\\Neu\\"), L"C:\\Daten\\Neu\\");
  EXPECT_EQ(ContainingFolder(L"C:\\a.txt"), L"C:\\");
  EXPECT_EQ(ContainingFolder(L"a.txt"), L"");
}

}  // namespace
}  // namespace mv::test
