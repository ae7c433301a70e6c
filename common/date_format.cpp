/*
 * Walks the pattern once, turning each run of one letter (case ignored) into a date part and
 * copying quoted text and non-letters as they are. lastToken keeps the previous letter run, so
 * that an "m" run right after an hour run means minutes.
 */
#include "common/date_format.h"

#include "common/ole_date.h"

namespace mv {
namespace {

wchar_t Upper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c; }

void AppendNumber(std::wstring& out, int value, int minDigits) {
  std::wstring digits = std::to_wstring(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), L'0');
  out += digits;
}

}  // namespace

std::wstring FormatDateTime(std::wstring_view pattern, double date) {
  const DateTimeParts p = DecodeOleDate(date);
  std::wstring out;
  wchar_t lastToken = 0;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const wchar_t c = pattern[i];
    // A quote copies everything up to the next quote of the same kind; an unclosed quote runs to
    // the end of the pattern.
    if (c == L'"' || c == L'\'') {
      const std::size_t end = pattern.find(c, i + 1);
      const std::size_t stop = end == std::wstring_view::npos ? pattern.size() : end;
      out.append(pattern.substr(i + 1, stop - i - 1));
      i = stop == pattern.size() ? stop : stop + 1;
      continue;
    }
    wchar_t token = Upper(c);
    std::size_t count = 1;
    while (i + count < pattern.size() && Upper(pattern[i + count]) == token) ++count;
    if (token < L'A' || token > L'Z') {
      out.append(pattern.substr(i, count));
      i += count;
      continue;
    }
    // Non-letters leave lastToken alone: in "hh:mm" the colon keeps it at H, so mm gives minutes,
    // while in "dd.mm" it stays the month.
    if (token == L'M' && lastToken == L'H') token = L'N';
    // Any run of two or more letters pads to two digits, so "ddd" still gives "05".
    const int width = count >= 2 ? 2 : 1;
    switch (token) {
      case L'D': AppendNumber(out, p.day, width); break;
      case L'M': AppendNumber(out, p.month, width); break;
      // One or two Y give the year modulo 100 with two digits; three or more give four digits.
      case L'Y': count <= 2 ? AppendNumber(out, p.year % 100, 2) : AppendNumber(out, p.year, 4); break;
      case L'H': AppendNumber(out, p.hour, width); break;
      case L'N': AppendNumber(out, p.minute, width); break;
      case L'S': AppendNumber(out, p.second, width); break;
      case L'Z': AppendNumber(out, p.millisecond, count >= 3 ? 3 : 1); break;
      // Letters with no meaning are copied as typed, yet still set lastToken.
      default: out.append(pattern.substr(i, count)); break;
    }
    lastToken = token;
    i += count;
  }
  return out;
}

}  // namespace mv
