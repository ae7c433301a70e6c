#pragma once
// Names and values the start-up shares with a second start of the program,
// and the readings it takes at start.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/program_options.h"

namespace mv {

// The named mutex held by the running program for the user's logon.
inline constexpr wchar_t kSingleInstanceMutexName[] = L"Mirrovantica";
// Posted (both parameters 0) to the running program's main window by a second start.
inline constexpr unsigned kHandOverMessage = 0x906A;
// Program key values: the running program's main window, and the latest
// second start's whole command line.
inline constexpr wchar_t kHandleValue[] = L"Handle";
inline constexpr wchar_t kHandleMsgValue[] = L"HandleMsg";
inline constexpr wchar_t kPriorityValue[] = L"Priority";

// The stored "Priority": 0 realtime, 1 high, 2 normal, 3 idle; nothing for
// any other value, which leaves the process as it is.
std::optional<ProcessPriority> ProcessPriorityFor(std::uint32_t stored);

// The drives of a logical-drive mask as "A:" .. "Z:" (bit 0 is A), A to Z.
std::vector<std::wstring> LocalDrivesFromMask(std::uint32_t mask);

}  // namespace mv
