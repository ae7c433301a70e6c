#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/report/warnings_printout.h"

namespace mv::test {
namespace {

// Every character one unit wide, so widths read as character counts.
int CharacterCount(std::wstring_view text) { return static_cast<int>(text.size()); }

// Wide letters "W" take three units, as a proportional font's would.
int ProportionalWidth(std::wstring_view text) {
  int width = 0;
  for (wchar_t c : text) width += c == L'W' ? 3 : 1;
  return width;
}

struct WrapCase {
  const char* name;
  std::wstring line;
  int width;
  std::vector<std::wstring> pieces;
};

TEST(WarningsPrintout, WrapsLinesToThePageWidth) {
  // A surrogate pair as UTF-16 stores it (also where wchar_t is wider), two units here.
  const std::wstring emoji = {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)};
  const std::vector<WrapCase> cases = {
      {"empty line stays one empty line", L"", 10, {L""}},
      {"a line that fits is kept as it is", L"  kept  as is", 13, {L"  kept  as is"}},
      {"breaks after the last blank that fits", L"alpha beta gamma", 11, {L"alpha beta", L"gamma"}},
      {"a blank right at the edge is a break", L"alpha beta gamma", 10, {L"alpha beta", L"gamma"}},
      {"blanks at a break are dropped", L"alpha    beta", 7, {L"alpha", L"beta"}},
      {"a word wider than the page is cut", L"abcdefghij", 4, {L"abcd", L"efgh", L"ij"}},
      {"a long word after a short one moves down first", L"ab cdefghij", 5, {L"ab", L"cdefg", L"hij"}},
      {"leading blanks alone are no break point", L"   abcdef", 5, {L"   ab", L"cdef"}},
      {"a line of blanks only gives one empty piece", L"          ", 3, {L""}},
      {"a page narrower than a character still takes one", L"abc", 0, {L"a", L"b", L"c"}},
      {"a surrogate pair is not split", L"a" + emoji + L"b", 2, {L"a", emoji, L"b"}},
      {"a surrogate pair at the start is taken whole", emoji + L"x", 1, {emoji, L"x"}},
      {"a path in quotes breaks at its blanks",
       L"Fehler \"C:\\Daten\\a.txt\" gesperrt",
       16,
       {L"Fehler", L"\"C:\\Daten\\a.txt\"", L"gesperrt"}},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(WrapPrintLine(c.line, c.width, CharacterCount), c.pieces) << c.name;
  }
}

TEST(WarningsPrintout, WrapsByMeasuredWidthNotByCharacters) {
  // "WWW" is nine units: three wide letters fill a page of nine, four do not.
  EXPECT_EQ(WrapPrintLine(L"WWW WWW", 9, ProportionalWidth), (std::vector<std::wstring>{L"WWW", L"WWW"}));
  EXPECT_EQ(WrapPrintLine(L"WWWW", 9, ProportionalWidth), (std::vector<std::wstring>{L"WWW", L"W"}));
  EXPECT_EQ(WrapPrintLine(L"iiiiiiiii W", 11, ProportionalWidth), (std::vector<std::wstring>{L"iiiiiiiii", L"W"}));
}

TEST(WarningsPrintout, LinesPerPageLeaveRoomForTitleAndPageNumber) {
  struct Case {
    PrintoutPageSize size;
    int lines;
  };
  const std::vector<Case> cases = {
      {{100, 100, 10}, 6},  // ten lines, four of them the frame
      {{100, 109, 10}, 6},  // a partial line does not count
      {{100, 20, 10}, 1},   // too small for the frame: still one line
      {{100, 50, 0}, 46},   // a zero line height counts as one unit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintoutLinesPerPage(c.size), c.lines) << c.size.heightUnits << "/" << c.size.lineHeightUnits;
  }
}

TEST(WarningsPrintout, FillsPagesWithWrappedPiecesAndNumbersThem) {
  // Three warning lines per page, ten characters wide.
  const PrintoutPageSize size{10, 70, 10};
  const std::vector<std::wstring> warnings = {L"one", L"two and three", L"", L"four", L"five"};
  const std::vector<PrintoutPage> pages = LayOutPrintout(warnings, size, CharacterCount);
  const std::vector<PrintoutPage> expected = {
      {{L"one", L"two and", L"three"}, L"1 / 2"},
      {{L"", L"four", L"five"}, L"2 / 2"},
  };
  EXPECT_EQ(pages, expected);
}

TEST(WarningsPrintout, PageBreaksAtExactlyFullPages) {
  const PrintoutPageSize size{10, 60, 10};  // two lines a page
  EXPECT_EQ(LayOutPrintout({L"a", L"b"}, size, CharacterCount).size(), 1u);
  const std::vector<PrintoutPage> pages = LayOutPrintout({L"a", L"b", L"c"}, size, CharacterCount);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1], (PrintoutPage{{L"c"}, L"2 / 2"}));
}

TEST(WarningsPrintout, NoWarningsStillPrintsOneTitledPage) {
  const std::vector<PrintoutPage> pages = LayOutPrintout({}, {10, 100, 10}, CharacterCount);
  EXPECT_EQ(pages, (std::vector<PrintoutPage>{{{}, L"1 / 1"}}));
}

}  // namespace
}  // namespace mv::test
