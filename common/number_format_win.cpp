/*
 * Numbers are formatted through the Windows locale functions. FormatGroupedNumber prints the value
 * with swprintf, reads the locale's separators and negative-number order, and has
 * GetNumberFormatEx regroup the text. UserSeparatorNumberFormat instead copies the user's
 * separators into a locale-free formatter.
 */
#include "common/number_format_win.h"

#include <windows.h>

#include <cwchar>

namespace mv {
namespace {

// Gives an empty text when the query fails, for example when the value does not fit the
// 16-character buffer.
std::wstring LocaleText(const wchar_t* localeName, LCTYPE type) {
  wchar_t buffer[16] = {};
  if (GetLocaleInfoEx(localeName, type, buffer, 16) == 0) return {};
  return buffer;
}

}  // namespace

std::wstring FormatGroupedNumber(double value, int decimals, const wchar_t* localeName) {
  if (decimals < 0) decimals = 0;
  wchar_t plain[400];
  std::swprintf(plain, 400, L"%.*f", decimals, value);
  const wchar_t* locale = localeName ? localeName : LOCALE_NAME_USER_DEFAULT;
  std::wstring decimalSep = LocaleText(locale, LOCALE_SDECIMAL);
  std::wstring thousandSep = LocaleText(locale, LOCALE_STHOUSAND);
  DWORD negativeOrder = 1;
  // With LOCALE_RETURN_NUMBER the value is written as a DWORD, so the buffer is the DWORD itself,
  // sized in wide characters. If the query fails, order 1 (a leading minus) stays.
  GetLocaleInfoEx(locale, LOCALE_INEGNUMBER | LOCALE_RETURN_NUMBER, reinterpret_cast<wchar_t*>(&negativeOrder),
                  sizeof(negativeOrder) / sizeof(wchar_t));
  // An explicit format with grouping 3: with none the system groups the digits only once.
  NUMBERFMTW format{};
  format.NumDigits = static_cast<UINT>(decimals);
  format.LeadingZero = 1;
  format.Grouping = 3;
  format.lpDecimalSep = decimalSep.data();
  format.lpThousandSep = thousandSep.data();
  format.NegativeOrder = negativeOrder;
  wchar_t out[512];
  // Without a decimal separator the format cannot be built, so the printf text is returned, as it
  // is when the system call fails.
  if (decimalSep.empty() || GetNumberFormatEx(locale, 0, plain, &format, out, 512) == 0) return plain;
  return out;
}

// The separators are read once, when this is called, and the returned object keeps them.
FixedSeparatorNumberFormat UserSeparatorNumberFormat() {
  return FixedSeparatorNumberFormat(LocaleText(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND),
                                    LocaleText(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL));
}

}  // namespace mv
