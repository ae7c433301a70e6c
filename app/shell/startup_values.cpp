/*
 * Turns stored start-up values into typed ones: a stored priority code into a ProcessPriority, and
 * a logical-drive bit mask into drive names.
 */
#include "app/shell/startup_values.h"

namespace mv {

std::optional<ProcessPriority> ProcessPriorityFor(std::uint32_t stored) {
  const auto priority = CodeFromStored<ProcessPriority>(static_cast<std::int32_t>(stored));
  // A code that matches none of the four enumerators leaves the switch and yields nothing.
  switch (priority) {
    case ProcessPriority::Realtime:
    case ProcessPriority::High:
    case ProcessPriority::Normal:
    case ProcessPriority::Idle: return priority;
  }
  return std::nullopt;
}

std::vector<std::wstring> LocalDrivesFromMask(std::uint32_t mask) {
  std::vector<std::wstring> drives;
  // Bits 26 to 31 are ignored; mask 0xC (bits 2 and 3) gives "C:" and "D:".
  for (int bit = 0; bit < 26; ++bit)
    if (mask & (1u << bit)) drives.push_back(std::wstring{static_cast<wchar_t>(L'A' + bit), L':'});
  return drives;
}

}  // namespace mv
