/*
 * Asks Windows (GetLocaleInfoEx) for a locale's short-date pattern, falls back to a fixed pattern
 * when the call fails or answers empty, and appends an hour-and-minute part.
 */
#include "app/run/run_date_format_win.h"

#include <windows.h>

namespace mv {

std::wstring ShortDatePattern(const wchar_t* localeName) {
  wchar_t shortDate[LOCALE_NAME_MAX_LENGTH * 2] = {};
  const wchar_t* locale = localeName ? localeName : LOCALE_NAME_USER_DEFAULT;
  if (GetLocaleInfoEx(locale, LOCALE_SSHORTDATE, shortDate, LOCALE_NAME_MAX_LENGTH * 2) == 0 || !shortDate[0]) {
    return L"dd.MM.yyyy";
  }
  return shortDate;
}

std::wstring RunDateTimePattern(const wchar_t* localeName) { return ShortDatePattern(localeName) + L" hh:mm"; }

}  // namespace mv
