#include "common/clock_win.h"

#include <windows.h>

#include "common/ole_date.h"

namespace mv {

double Win32Clock::Now() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  DateTimeParts parts{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
  return EncodeOleDate(parts).value_or(0.0);
}

std::uint64_t Win32Clock::TickMs() { return GetTickCount64(); }

void Win32Clock::SleepMs(std::uint32_t ms) { Sleep(ms); }

}  // namespace mv
