/*
 * Implements the clock seam with the system's local time, GetTickCount64 and Sleep.
 */
#include "common/clock_win.h"

#include <windows.h>

#include "common/ole_date.h"

namespace mv {

double Win32Clock::Now() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  // The SYSTEMTIME fields map one to one onto DateTimeParts, milliseconds included.
  DateTimeParts parts{.year = st.wYear,
                      .month = st.wMonth,
                      .day = st.wDay,
                      .hour = st.wHour,
                      .minute = st.wMinute,
                      .second = st.wSecond,
                      .millisecond = st.wMilliseconds};
  // A date that EncodeOleDate rejects becomes 0.0.
  return EncodeOleDate(parts).value_or(0.0);
}

std::uint64_t Win32Clock::TickMs() { return GetTickCount64(); }

void Win32Clock::SleepMs(std::uint32_t ms) { Sleep(ms); }

}  // namespace mv
