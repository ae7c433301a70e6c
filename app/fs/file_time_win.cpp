#include "app/fs/file_time_win.h"

#include "common/ole_date.h"

namespace mv {

std::optional<double> FileTimeToLocalDate(const FILETIME& fileTime) {
  FILETIME local;
  SYSTEMTIME st;
  if (!FileTimeToLocalFileTime(&fileTime, &local) || !FileTimeToSystemTime(&local, &st)) return std::nullopt;
  return EncodeOleDate(DateTimeParts{.year = st.wYear,
                                     .month = st.wMonth,
                                     .day = st.wDay,
                                     .hour = st.wHour,
                                     .minute = st.wMinute,
                                     .second = st.wSecond,
                                     .millisecond = st.wMilliseconds});
}

std::optional<double> FileTimeToLocalDate(std::uint64_t fileTime) {
  FILETIME split{static_cast<DWORD>(fileTime), static_cast<DWORD>(fileTime >> 32)};
  return FileTimeToLocalDate(split);
}

}  // namespace mv
