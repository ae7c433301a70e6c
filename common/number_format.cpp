/*
 * Grouped prints the value with swprintf and then inserts the separators itself, so the result
 * does not depend on any locale; WholeNumberText rounds to the nearest whole number.
 */
#include "common/number_format.h"

#include <cmath>
#include <cstdio>

namespace mv {

std::wstring FixedSeparatorNumberFormat::Grouped(double value, int decimals) {
  wchar_t plain[400];
  std::swprintf(plain, 400, L"%.*f", decimals < 0 ? 0 : decimals, value);
  std::wstring text = plain;
  std::wstring sign;
  // The minus sign is taken off before grouping so that it is not counted as a digit, and it is
  // put back in front at the end.
  if (!text.empty() && text[0] == L'-') {
    sign = L"-";
    text.erase(0, 1);
  }
  const std::size_t point = text.find(L'.');
  const std::wstring whole = text.substr(0, point);
  std::wstring out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // A separator goes before each digit that has a multiple of three digits after it: "1234567"
    // becomes "1,234,567" when the separator is ",".
    if (i > 0 && (whole.size() - i) % 3 == 0) out += thousandsSep_;
    out += whole[i];
  }
  if (point != std::wstring::npos) out += decimalSep_ + text.substr(point + 1);
  return sign + out;
}

std::wstring WholeNumberText(double value) {
  return std::to_wstring(std::llround(value));
}

}  // namespace mv
