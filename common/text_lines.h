#pragma once
// Splitting the text of a line file (state file, report) into its lines.

#include <string_view>
#include <vector>

namespace mv {

// The lines of `text` without their ends: CR LF, a lone CR and a lone LF each
// end a line. A line end at the very end adds no empty line, so "a\r\n" is
// one line and "" none. The views point into `text`.
std::vector<std::wstring_view> SplitTextLines(std::wstring_view text);

}  // namespace mv
