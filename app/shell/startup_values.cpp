#include "app/shell/startup_values.h"

namespace mv {

std::optional<ProcessPriority> ProcessPriorityFor(std::uint32_t stored) {
  switch (stored) {
    case 0: return ProcessPriority::Realtime;
    case 1: return ProcessPriority::High;
    case 2: return ProcessPriority::Normal;
    case 3: return ProcessPriority::Idle;
    default: return std::nullopt;
  }
}

std::vector<std::wstring> LocalDrivesFromMask(std::uint32_t mask) {
  std::vector<std::wstring> drives;
  for (int bit = 0; bit < 26; ++bit)
    if (mask & (1u << bit)) drives.push_back(std::wstring{static_cast<wchar_t>(L'A' + bit), L':'});
  return drives;
}

}  // namespace mv
