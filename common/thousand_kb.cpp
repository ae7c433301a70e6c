/*
 * Formats a whole number of kilobytes with dot separators, and shows zero as one.
 */
#include "common/thousand_kb.h"

#include <algorithm>

namespace mv {

namespace {
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
}  // namespace

std::wstring SetThousandKB(const std::wstring& value) {
  // Only the exact text "0" is replaced; "00" and "-0" go through the grouping unchanged.
  if (value == L"0") return L"1";
  const size_t first = !value.empty() && value[0] == L'-' ? 1 : 0;
  const std::wstring digits = value.substr(first);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return value;
  std::wstring grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // Dots go before each position whose remaining digit count is a multiple of three: for 7
    // digits that is before i=1 and i=4.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += L'.';
    grouped += digits[i];
  }
  return value.substr(0, first) + grouped;
}

}  // namespace mv
