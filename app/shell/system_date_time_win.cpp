/*
 * Formats the current local time as the user's short date and default time format, joined by a
 * blank.
 */
#include "app/shell/system_date_time_win.h"

#include <windows.h>

namespace mv {

std::wstring SystemDateTimeText() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // Both buffers start zeroed, so each is a terminated string even before formatting.
  wchar_t date[128] = {};
  wchar_t time[128] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, date, static_cast<int>(std::size(date)),
                  nullptr);
  GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &now, nullptr, time, static_cast<int>(std::size(time)));
  return std::wstring(date) + L" " + time;
}

}  // namespace mv
