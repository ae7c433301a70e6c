/*
 * Wraps a date-time picker that shows the user's short date format followed by hours and minutes.
 * Values pass in and out as OLE dates through DecodeOleDate and EncodeOleDate. Seconds are dropped
 * in both directions.
 */
#include "common/ui/date_time_field.h"

#include <commctrl.h>

#include "common/ole_date.h"

namespace mv {

bool DateTimeField::Create(HWND parent) {
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_DATE_CLASSES};
  // The date controls' class must be registered before the picker can be created.
  InitCommonControlsEx(&icc);
  if (!CreateSystemControl(DATETIMEPICK_CLASSW, DTS_SHORTDATEFORMAT | WS_TABSTOP, 0, parent)) return false;
  wchar_t shortDate[80] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, shortDate, static_cast<int>(std::size(shortDate)))) {
    // A short date format of "d/M/yyyy" becomes "d/M/yyyy HH:mm". If the locale call fails, the
    // picker keeps its plain short date format without a time.
    const std::wstring format = std::wstring(shortDate) + L" HH:mm";
    SendMessageW(Handle(), DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(format.c_str()));
  }
  return true;
}

void DateTimeField::SetValue(double oleDate) {
  const DateTimeParts parts = DecodeOleDate(oleDate);
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(parts.year);
  time.wMonth = static_cast<WORD>(parts.month);
  time.wDay = static_cast<WORD>(parts.day);
  time.wHour = static_cast<WORD>(parts.hour);
  time.wMinute = static_cast<WORD>(parts.minute);
  SendMessageW(Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

double DateTimeField::Value() const {
  SYSTEMTIME time{};
  // A non-valid result, which includes the picker reporting no date, gives 0.
  if (SendMessageW(Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) != GDT_VALID) return 0;
  // Seconds and milliseconds are passed as zero, and a date that cannot be encoded also gives 0.
  return EncodeOleDate({time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, 0, 0}).value_or(0);
}

}  // namespace mv
