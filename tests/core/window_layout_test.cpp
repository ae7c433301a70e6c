/*
 * Checks how ReadWindowLayout turns the main window's stored registry values and a given screen
 * height into a StoredWindowLayout of optional size, position and column widths. It also checks
 * how WriteWindowLayout stores size, position, column widths and group states so that they read
 * back. Each test builds its own MemoryRegistry, so no stored value carries from one test to the
 * next. Reading needs the program key to exist, and writing reports a refused registry write as
 * false.
 */
#include <gtest/gtest.h>

#include "app/shell/window_settings.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

// Screen heights on either side of the rule: the cases below show 820 as the lowest height that
// still counts as large and 819 as small.
constexpr int kLargeScreen = 1024;
constexpr int kSmallScreen = 768;

struct StoredSize {
  std::optional<int> width;
  std::optional<int> height;
};

struct SizeCase {
  const char* what;
  StoredSize stored;
  int screenHeight;
  std::optional<int> width;
  std::optional<int> height;
};

TEST(WindowLayout, StoredSizesWithTheRulesOfEarlierVersions) {
  // Each row gives the stored MainWidth and MainHeight (empty means not written), the screen
  // height, and the expected width and height. A stored 800 x 600 becomes 1024 x 768 or 896 x 672
  // depending on the screen. A missing height on a small screen, or nothing stored there, also
  // gives 896 x 672, while a stored height keeps the stored size.
  const SizeCase cases[] = {
      {"old 800 x 600 on a large screen", {800, 600}, kLargeScreen, 1024, 768},
      {"old 800 x 600 on a small screen", {800, 600}, kSmallScreen, 896, 672},
      {"old 800 x 600 on a screen just high enough", {800, 600}, 820, 1024, 768},
      {"old 800 x 600 on a screen one pixel too low", {800, 600}, 819, 896, 672},
      {"no height on a small screen", {1100, {}}, kSmallScreen, 896, 672},
      {"no height on a large screen", {1100, {}}, kLargeScreen, 1100, {}},
      {"nothing stored on a small screen", {{}, {}}, kSmallScreen, 896, 672},
      {"a stored height on a small screen is kept", {1000, 700}, kSmallScreen, 1000, 700},
      {"stored size on a large screen", {1200, 900}, kLargeScreen, 1200, 900},
  };
  for (const SizeCase& c : cases) {
    MemoryRegistry reg;
    // The key is made first even when nothing is written, since without it the reader returns
    // nothing at all, as the next test shows.
    reg.CreateKey(kProgramKey);
    if (c.stored.width) reg.WriteDword(kProgramKey, L"MainWidth", *c.stored.width);
    if (c.stored.height) reg.WriteDword(kProgramKey, L"MainHeight", *c.stored.height);
    const StoredWindowLayout layout = ReadWindowLayout(reg, c.screenHeight);
    EXPECT_EQ(layout.width, c.width) << c.what;
    EXPECT_EQ(layout.height, c.height) << c.what;
  }
}

TEST(WindowLayout, NothingIsReadOrRuledWithoutTheProgramKey) {
  MemoryRegistry reg;
  // Even the small screen, which otherwise supplies 896 x 672, yields no size when the key is
  // absent.
  const StoredWindowLayout layout = ReadWindowLayout(reg, kSmallScreen);
  EXPECT_FALSE(layout.width);
  EXPECT_FALSE(layout.height);
  EXPECT_FALSE(layout.left);
}

TEST(WindowLayout, PositionOnlyWithALeftEdgeAndColumnsWherePresent) {
  // There is no CreateKey here, yet the reads below succeed, so the writes alone must leave the
  // key in place for the reader.
  MemoryRegistry reg;
  reg.WriteDword(kProgramKey, L"MainPosT", 50);
  // Column2 fills columnWidths[1]: the value names count from 1, the array from 0.
  reg.WriteDword(kProgramKey, L"Column2", 180);
  StoredWindowLayout layout = ReadWindowLayout(reg, kLargeScreen);
  EXPECT_FALSE(layout.left);
  EXPECT_FALSE(layout.top) << "a top edge alone does not place the window";
  EXPECT_FALSE(layout.columnWidths[0]);
  EXPECT_EQ(layout.columnWidths[1], 180);
  EXPECT_FALSE(layout.columnWidths[2]);

  // Once the left edge exists, the earlier top edge is read as well.
  reg.WriteDword(kProgramKey, L"MainPosL", 30);
  layout = ReadWindowLayout(reg, kLargeScreen);
  EXPECT_EQ(layout.left, 30);
  EXPECT_EQ(layout.top, 50);
}

TEST(WindowLayout, WrittenLayoutReadsBackIncludingNegativePositions) {
  MemoryRegistry reg;
  // The position-and-size brace is left, top, width, height, as the read-back checks show;
  // negative coordinates must survive the round trip through DWORD values.
  ASSERT_TRUE(WriteWindowLayout(reg, {-1280, -20, 1100, 850}, {220, 160, 190}, {}));
  const StoredWindowLayout layout = ReadWindowLayout(reg, kLargeScreen);
  EXPECT_EQ(layout.width, 1100);
  EXPECT_EQ(layout.height, 850);
  EXPECT_EQ(layout.left, -1280);
  EXPECT_EQ(layout.top, -20);
  EXPECT_EQ(layout.columnWidths[0], 220);
  EXPECT_EQ(layout.columnWidths[1], 160);
  EXPECT_EQ(layout.columnWidths[2], 190);
}

TEST(WindowLayout, GroupStatesAreStoredUnderTheirHeaders) {
  MemoryRegistry reg;
  const std::wstring groupsKey = std::wstring(kProgramKey) + L"\\Groups";
  // A value already under Groups is overwritten by the write, so the stored 0 becomes true.
  reg.WriteDword(groupsKey, L"Archiv", 0);
  ASSERT_TRUE(WriteWindowLayout(reg, {0, 0, 1024, 768}, {100, 100, 100},
                                {{L"Archiv", true}, {L"Fotos & Musik", false}}));
  const RegValues groups(reg, groupsKey);
  EXPECT_EQ(groups.Bool(L"Archiv"), true);
  EXPECT_EQ(groups.Bool(L"Fotos & Musik"), false);
}

TEST(WindowLayout, ARefusedWriteIsReported) {
  MemoryRegistry reg;
  // With 0, every write is refused from the first one, so WriteWindowLayout must return false.
  reg.FailWritesAfter(0);
  EXPECT_FALSE(WriteWindowLayout(reg, {0, 0, 1024, 768}, {100, 100, 100}, {{L"A", true}}));
}

}  // namespace
}  // namespace mv::test
