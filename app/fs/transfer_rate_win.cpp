#include "app/fs/transfer_rate_win.h"

#include <windows.h>

#include <cwchar>

#include "app/fs/transfer_rate.h"

namespace mv {

namespace {

std::wstring LocaleInfo(const wchar_t* localeName, LCTYPE type) {
  wchar_t buffer[16] = {};
  if (GetLocaleInfoEx(localeName, type, buffer, 16) == 0) return {};
  return buffer;
}

}  // namespace

std::wstring FormatOneDecimal(double value, const wchar_t* localeName) {
  wchar_t plain[64];
  std::swprintf(plain, 64, L"%.1f", value);
  const wchar_t* locale = localeName ? localeName : LOCALE_NAME_USER_DEFAULT;
  std::wstring decimal = LocaleInfo(locale, LOCALE_SDECIMAL);
  std::wstring thousand = LocaleInfo(locale, LOCALE_STHOUSAND);
  DWORD negativeOrder = 1;
  GetLocaleInfoEx(locale, LOCALE_INEGNUMBER | LOCALE_RETURN_NUMBER, reinterpret_cast<wchar_t*>(&negativeOrder),
                  sizeof(negativeOrder) / sizeof(wchar_t));
  // An explicit format: with none the system groups the digits only once.
  NUMBERFMTW format{};
  format.NumDigits = 1;
  format.LeadingZero = 1;
  format.Grouping = 3;
  format.lpDecimalSep = decimal.data();
  format.lpThousandSep = thousand.data();
  format.NegativeOrder = negativeOrder;
  wchar_t out[96];
  if (decimal.empty() || GetNumberFormatEx(locale, 0, plain, &format, out, 96) == 0) return plain;
  return out;
}

std::wstring TransferRateText(std::int64_t transferredKB, std::uint64_t transferredTimeMs) {
  const auto rate = TransferRateToShow(transferredKB, transferredTimeMs);
  if (!rate) return {};
  return FormatOneDecimal(rate->value, nullptr) + rate->unit;
}

}  // namespace mv
