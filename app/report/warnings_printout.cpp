/*
 * Lays out the warnings for printing without touching a device. WrapPrintLine cuts each line into
 * pieces that fit the width reported by the caller's TextWidthOf, finding each cut with
 * FittingPrefixLength's halving search. LayOutPrintout fills the pieces into pages of
 * PrintoutLinesPerPage lines and then numbers them.
 */
#include "app/report/warnings_printout.h"

#include <algorithm>

namespace mv {

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// The length of the longest prefix of `text` that fits in `widthUnits`, found
// by halving (a prefix is never wider than a longer one); at least 1, and
// never ending between the halves of a surrogate pair.
std::size_t FittingPrefixLength(std::wstring_view text, int widthUnits, const TextWidthOf& widthOf) {
  // The search keeps a prefix of length fits as fitting (one character counts even when too wide,
  // so wrapping always advances) and one of length tooWide as too wide. For 10 characters of which
  // 6 fit: middle 6 fits, 8 and then 7 are too wide, and the result is 6.
  std::size_t fits = 1;
  std::size_t tooWide = text.size() + 1;
  while (tooWide - fits > 1) {
    const std::size_t middle = fits + (tooWide - fits) / 2;
    if (widthOf(text.substr(0, middle)) <= widthUnits) {
      fits = middle;
    } else {
      tooWide = middle;
    }
  }
  // Stepping back one keeps a high surrogate with its low half; when the forced single character
  // is a high surrogate, the whole pair (2) is taken.
  if (fits < text.size() && IsHighSurrogate(text[fits - 1])) fits = fits > 1 ? fits - 1 : 2;
  return fits;
}

std::wstring_view TrimBlanksRight(std::wstring_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::wstring_view TrimBlanksLeft(std::wstring_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

}  // namespace

std::vector<std::wstring> WrapPrintLine(std::wstring_view line, int widthUnits, const TextWidthOf& widthOf) {
  std::vector<std::wstring> pieces;
  std::wstring_view rest = line;
  // Only text wider than the page is cut; the loop ends once the rest fits or is empty.
  while (!rest.empty() && widthOf(rest) > widthUnits) {
    const std::size_t fits = FittingPrefixLength(rest, widthUnits, widthOf);
    // A blank at `fits` itself is a break point as good as one inside.
    std::size_t breakAt = fits;
    if (fits < rest.size() && !IsBlank(rest[fits])) {
      const std::size_t blank = rest.substr(0, fits).find_last_of(L" \t");
      // A blank counts only if text remains before it, so "  longword" breaks inside the word
      // instead of giving an empty piece.
      if (blank != std::wstring_view::npos && !TrimBlanksRight(rest.substr(0, blank)).empty()) breakAt = blank;
    }
    pieces.emplace_back(TrimBlanksRight(rest.substr(0, breakAt)));
    rest = TrimBlanksLeft(rest.substr(breakAt));
  }
  // An empty line still yields one piece, so blank lines keep their place in the printout.
  if (!rest.empty() || pieces.empty()) pieces.emplace_back(rest);
  return pieces;
}

int PrintoutLinesPerPage(const PrintoutPageSize& size) {
  // A line height below 1 counts as 1 so the division stays defined; 5400 units at 100 per line
  // give 54, less 4 is 50, and a page of four lines or fewer still gets 1.
  const int lineHeight = std::max(size.lineHeightUnits, 1);
  return std::max(size.heightUnits / lineHeight - kPrintoutFrameLines, 1);
}

std::vector<PrintoutPage> LayOutPrintout(const std::vector<std::wstring>& lines, const PrintoutPageSize& size,
                                         const TextWidthOf& widthOf) {
  const std::size_t perPage = static_cast<std::size_t>(PrintoutLinesPerPage(size));
  // The first page exists from the start, and a new one opens only when a piece meets a full page,
  // so no empty page trails.
  std::vector<PrintoutPage> pages(1);
  for (const std::wstring& line : lines) {
    for (std::wstring& piece : WrapPrintLine(line, size.widthUnits, widthOf)) {
      if (pages.back().lines.size() == perPage) pages.emplace_back();
      pages.back().lines.push_back(std::move(piece));
    }
  }
  // Numbering waits until layout ends because each label needs the total, giving "1 / 3", "2 / 3"
  // and "3 / 3".
  const std::wstring count = std::to_wstring(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) pages[i].pageNumber = std::to_wstring(i + 1) + L" / " + count;
  return pages;
}

}  // namespace mv
