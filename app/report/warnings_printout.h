#pragma once
// The layout of the printed warnings: every line wrapped to the printable
// width and the pieces spread over pages. A page carries the print job's
// title at the top, then the lines, and "page / pages" at the bottom.
// Portable: widths come from the printer through `TextWidthOf`.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

// The width of a text in the printer's units (device pixels of the page).
using TextWidthOf = std::function<int(std::wstring_view text)>;

// The printable area of a page inside its margins, and the height of a line.
struct PrintoutPageSize {
  int widthUnits = 0;
  int heightUnits = 0;
  int lineHeightUnits = 1;
};

// Lines of a page that are not warnings: the title, a blank line below it,
// a blank line above the page number and the page number.
inline constexpr int kPrintoutFrameLines = 4;

struct PrintoutPage {
  std::vector<std::wstring> lines;  // the warnings' pieces on this page
  std::wstring pageNumber;          // "2 / 5"
  bool operator==(const PrintoutPage&) const = default;
};

// The pieces of `line`, each no wider than `widthUnits`: a break comes after
// the last blank that still fits (the blanks at the break are dropped), and
// inside a word only when the word alone is wider than the page; a piece holds
// at least one character, and a surrogate pair is never split. An empty line
// gives one empty piece.
std::vector<std::wstring> WrapPrintLine(std::wstring_view line, int widthUnits, const TextWidthOf& widthOf);

// How many warning pieces fit on one page below the title and above the page
// number; at least one, so that a tiny page still makes progress.
int PrintoutLinesPerPage(const PrintoutPageSize& size);

// The pages of the printout: the lines wrapped and filled page by page. There
// is always at least one page, so that a report without warnings still prints
// its title.
std::vector<PrintoutPage> LayOutPrintout(const std::vector<std::wstring>& lines, const PrintoutPageSize& size,
                                         const TextWidthOf& widthOf);

}  // namespace mv
