#pragma once
// File times: the three time stamps of a file or folder, read and written
// through an open handle, and as the program shows and compares them (local
// OLE dates).

#include <windows.h>

#include <cstdint>
#include <optional>

namespace mv {

struct FileTimes {
  FILETIME creation{};
  FILETIME lastAccess{};
  FILETIME lastWrite{};
  bool operator==(const FileTimes& other) const;
};

// The three time stamps of an open file or folder; false on failure.
bool ReadFileTimes(HANDLE file, FileTimes& times);
// Sets the three time stamps through an open handle; false on failure.
bool WriteFileTimes(HANDLE file, const FileTimes& times);

// Converts to local file time, then to a system time, then to an OLE date.
// Nothing when a step fails (a time beyond the system-time range, an invalid date).
std::optional<double> FileTimeToLocalDate(const FILETIME& fileTime);
std::optional<double> FileTimeToLocalDate(std::uint64_t fileTime);

inline std::uint64_t FileTimeValue(const FILETIME& fileTime) {
  return (static_cast<std::uint64_t>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
}

}  // namespace mv
