#pragma once
// File times as the program shows and compares them: local OLE dates.

#include <windows.h>

#include <cstdint>
#include <optional>

namespace mv {

// Converts to local file time, then to a system time, then to an OLE date.
// Nothing when a step fails (a time beyond the system-time range, an invalid date).
std::optional<double> FileTimeToLocalDate(const FILETIME& fileTime);
std::optional<double> FileTimeToLocalDate(std::uint64_t fileTime);

inline std::uint64_t FileTimeValue(const FILETIME& fileTime) {
  return (static_cast<std::uint64_t>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
}

}  // namespace mv
