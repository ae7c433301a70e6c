/*
 * Checks saving and loading the report viewer's window size and position under the program key.
 * SaveViewerPlacement writes four DWORD values. LoadViewerPlacement reports whether the key exists
 * and returns each value as an optional, so the caller can keep defaults for whatever is missing.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/report/report_view.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

TEST(ViewerPlacement, NothingIsReadWhenTheProgramKeyIsMissing) {
  MemoryRegistry reg;
  const ViewerPlacement placement = LoadViewerPlacement(reg);
  EXPECT_FALSE(placement.keyExists);
  // An empty optional converts to false, so this asserts that none of the four holds a value.
  EXPECT_FALSE(placement.width || placement.height || placement.left || placement.top);
}

TEST(ViewerPlacement, SavedValuesComeBackAsDwords) {
  MemoryRegistry reg;
  // A window on a monitor left of and above the main one has negative edges.
  SaveViewerPlacement(reg, 900, 640, -1200, -30);
  for (const wchar_t* name : {L"ReportWidth", L"ReportHeight", L"ReportPosL", L"ReportPosT"}) {
    EXPECT_EQ(reg.ValueKind(kProgramKey, name), RegValueKind::Dword) << name;
  }
  const ViewerPlacement placement = LoadViewerPlacement(reg);
  EXPECT_TRUE(placement.keyExists);
  EXPECT_EQ(placement.width, 900);
  EXPECT_EQ(placement.height, 640);
  // Negative edges are stored in unsigned DWORDs and must come back as the same negative ints.
  EXPECT_EQ(placement.left, -1200);
  EXPECT_EQ(placement.top, -30);
}

// Width and height are read independently, but left and top only as a pair, because one edge alone
// cannot place the window.
TEST(ViewerPlacement, EachSizeIsReadWhereItExistsAndThePositionOnlyWithBothEdges) {
  const struct {
    const char* name;
    std::vector<const wchar_t*> stored;
    std::optional<int> width, height, left, top;
  } cases[] = {
      {"KeyOnly", {}, {}, {}, {}, {}},
      {"WidthOnly", {L"ReportWidth"}, 1, {}, {}, {}},
      {"HeightOnly", {L"ReportHeight"}, {}, 2, {}, {}},
      {"LeftWithoutTop", {L"ReportPosL"}, {}, {}, {}, {}},
      {"TopWithoutLeft", {L"ReportPosT"}, {}, {}, {}, {}},
      {"Position", {L"ReportPosL", L"ReportPosT"}, {}, {}, 3, 4},
  };
  const std::map<std::wstring, int> values{{L"ReportWidth", 1}, {L"ReportHeight", 2}, {L"ReportPosL", 3},
                                           {L"ReportPosT", 4}};
  for (const auto& c : cases) {
    MemoryRegistry reg;
    ASSERT_TRUE(reg.CreateKey(kProgramKey));
    for (const wchar_t* name : c.stored) ASSERT_TRUE(reg.WriteDword(kProgramKey, name, values.at(name)));
    const ViewerPlacement placement = LoadViewerPlacement(reg);
    EXPECT_TRUE(placement.keyExists) << c.name;
    EXPECT_EQ(placement.width, c.width) << c.name;
    EXPECT_EQ(placement.height, c.height) << c.name;
    EXPECT_EQ(placement.left, c.left) << c.name;
    EXPECT_EQ(placement.top, c.top) << c.name;
  }
}

TEST(ViewerPlacement, AValueOfAnotherTypeCountsAsMissing) {
  MemoryRegistry reg;
  // A text value with the right name does not count, even though its text is a number.
  ASSERT_TRUE(reg.WriteText(kProgramKey, L"ReportWidth", L"900"));
  ASSERT_TRUE(reg.WriteDword(kProgramKey, L"ReportHeight", 700));
  const ViewerPlacement placement = LoadViewerPlacement(reg);
  EXPECT_EQ(placement.width, std::nullopt);
  EXPECT_EQ(placement.height, 700);
}

TEST(ViewerPlacement, LeavesTheMainWindowsValuesAlone) {
  MemoryRegistry reg;
  ASSERT_TRUE(reg.WriteDword(kProgramKey, L"MainWidth", 1024));
  SaveViewerPlacement(reg, 800, 600, 10, 20);
  EXPECT_EQ(reg.ReadDword(kProgramKey, L"MainWidth"), 1024u);
  // The count is the four viewer values plus MainWidth, so saving adds no other values.
  EXPECT_EQ(reg.ValueNames(kProgramKey).size(), 5u);
}

}  // namespace
}  // namespace mv::test
