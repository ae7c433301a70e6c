#pragma once
// Report files for tests, written as lines.

#include <string>
#include <vector>

#include "common/utf8_codec.h"

namespace mv::test {

// The lines as one text, each ended by CR LF.
inline std::wstring CrLfLines(const std::vector<std::wstring>& lines) {
  std::wstring text;
  for (const std::wstring& line : lines) text += line + L"\r\n";
  return text;
}

// The bytes of a report file as a run writes it: UTF-8 with byte-order mark.
inline std::string Utf8ReportBytes(const std::vector<std::wstring>& lines) {
  return "\xEF\xBB\xBF" + ToUtf8(CrLfLines(lines));
}

}  // namespace mv::test
