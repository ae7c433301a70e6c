/*
 * Compares, reads and writes a file's three time stamps through Win32. It also converts a UTC file
 * time to a local OLE date, going through local file time and system time.
 */
#include "app/fs/file_time_win.h"

#include "common/ole_date.h"

namespace mv {

bool FileTimes::operator==(const FileTimes& other) const {
  // Equal only when all three stamps match exactly; CompareFileTime returns 0 just for identical
  // values.
  return CompareFileTime(&creation, &other.creation) == 0 && CompareFileTime(&lastAccess, &other.lastAccess) == 0 &&
         CompareFileTime(&lastWrite, &other.lastWrite) == 0;
}

bool ReadFileTimes(HANDLE file, FileTimes& times) {
  return GetFileTime(file, &times.creation, &times.lastAccess, &times.lastWrite) != FALSE;
}

bool WriteFileTimes(HANDLE file, const FileTimes& times) {
  return SetFileTime(file, &times.creation, &times.lastAccess, &times.lastWrite) != FALSE;
}

std::optional<double> FileTimeToLocalDate(const FILETIME& fileTime) {
  FILETIME local;
  SYSTEMTIME st;
  if (!FileTimeToLocalFileTime(&fileTime, &local) || !FileTimeToSystemTime(&local, &st)) return std::nullopt;
  // Milliseconds are carried into the OLE date, so the sub-second part survives to the
  // millisecond.
  return EncodeOleDate(DateTimeParts{.year = st.wYear,
                                     .month = st.wMonth,
                                     .day = st.wDay,
                                     .hour = st.wHour,
                                     .minute = st.wMinute,
                                     .second = st.wSecond,
                                     .millisecond = st.wMilliseconds});
}

std::optional<double> FileTimeToLocalDate(std::uint64_t fileTime) {
  // The low 32 bits fill dwLowDateTime and the high 32 bits fill dwHighDateTime, the inverse of
  // FileTimeValue.
  FILETIME split{static_cast<DWORD>(fileTime), static_cast<DWORD>(fileTime >> 32)};
  return FileTimeToLocalDate(split);
}

}  // namespace mv
