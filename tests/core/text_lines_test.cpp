/*
 * Checks that SplitTextLines ends a line at CR, LF or CRLF. A final line end adds no empty line,
 * while LF followed by CR, or CR followed by CRLF, counts as two ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_lines.h"

namespace mv::test {
namespace {

TEST(TextLines, EveryKindOfLineEndEndsALineAndTheLastAddsNone) {
  struct Case {
    const wchar_t* text;
    std::vector<std::wstring_view> lines;
  };
  const Case cases[] = {
      {L"", {}},
      {L"a", {L"a"}},
      {L"a\r\n", {L"a"}},
      {L"a\r\nb", {L"a", L"b"}},
      {L"a\nb\rc\r\nd", {L"a", L"b", L"c", L"d"}},
      {L"a\n\rb", {L"a", L"", L"b"}},  // LF CR is two line ends
      {L"\r\n\r\n", {L"", L""}},
      {L"a\r\r\nb", {L"a", L"", L"b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitTextLines(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace mv::test
