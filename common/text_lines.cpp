/*
 * Splits text into views of its lines, cutting at each CR, LF or CR LF pair.
 */
#include "common/text_lines.h"

namespace mv {

std::vector<std::wstring_view> SplitTextLines(std::wstring_view text) {
  std::vector<std::wstring_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'\r' && text[i] != L'\n') continue;
    lines.push_back(text.substr(start, i - start));
    // A CR directly followed by LF is one line end, so the LF does not start an empty line.
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace mv
