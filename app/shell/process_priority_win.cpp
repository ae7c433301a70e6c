/*
 * Maps the program's priority setting onto a Windows priority class and applies it to the running
 * process, either from the stored registry value or directly.
 */
#include "app/shell/process_priority_win.h"

#include <windows.h>

#include "app/shell/startup_values.h"

namespace mv {
namespace {

DWORD PriorityClassOf(ProcessPriority priority) {
  switch (priority) {
    case ProcessPriority::Realtime: return REALTIME_PRIORITY_CLASS;
    case ProcessPriority::High: return HIGH_PRIORITY_CLASS;
    case ProcessPriority::Normal: return NORMAL_PRIORITY_CLASS;
    case ProcessPriority::Idle: return IDLE_PRIORITY_CLASS;
  }
  // Fallback for a value outside the four listed cases, so the switch always yields a valid class.
  return NORMAL_PRIORITY_CLASS;
}

}  // namespace

bool ApplyStoredPriority(Registry& reg) {
  const std::optional<std::uint32_t> stored = reg.ReadDword(kProgramKey, kPriorityValue);
  // A missing value, or one ProcessPriorityFor rejects, counts as success and leaves the priority
  // unchanged.
  if (!stored) return true;
  const std::optional<ProcessPriority> priority = ProcessPriorityFor(*stored);
  if (!priority) return true;
  return SetProcessPriority(*priority);
}

bool SetProcessPriority(ProcessPriority priority) {
  return SetPriorityClass(GetCurrentProcess(), PriorityClassOf(priority)) != FALSE;
}

}  // namespace mv
