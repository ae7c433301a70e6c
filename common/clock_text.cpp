/*
 * Parses and formats "hh:mm" texts digit by digit, and takes an OLE date's time of day through
 * DecodeOleDate.
 */
#include "common/clock_text.h"

#include "common/ole_date.h"

namespace mv {
namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

wchar_t DigitChar(int digit) { return static_cast<wchar_t>(L'0' + digit); }

}  // namespace

std::optional<ClockTime> ParseClockText(std::wstring_view text) {
  if (text.size() != 5 || text[2] != L':') return std::nullopt;
  for (std::size_t i : {0u, 1u, 3u, 4u})
    if (!IsDigit(text[i])) return std::nullopt;
  // Example: "07:45" gives hour 0*10+7 = 7 and minute 4*10+5 = 45.
  ClockTime t{(text[0] - L'0') * 10 + (text[1] - L'0'), (text[3] - L'0') * 10 + (text[4] - L'0')};
  if (t.hour > 23 || t.minute > 59) return std::nullopt;
  return t;
}

std::wstring FormatClockText(ClockTime t) {
  // Each field is split into tens and units, so hour 9 and minute 5 give "09:05"; this expects
  // both values in 0..99.
  return {DigitChar(t.hour / 10), DigitChar(t.hour % 10), L':', DigitChar(t.minute / 10), DigitChar(t.minute % 10)};
}

std::wstring ClockTextOf(double date) {
  const DateTimeParts p = DecodeOleDate(date);
  return FormatClockText({p.hour, p.minute});
}

}  // namespace mv
