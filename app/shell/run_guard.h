#pragma once
// What the program answers while a run is in progress: the question before
// quitting, and the answer to Windows asking whether it may suspend.

#include <cstdint>
#include <optional>
#include <string>

#include "app/shell/startup_switches.h"
#include "common/language.h"

namespace mv {

// Str1, two line breaks (CR CR), Str2, one line break (CR), Str3.
std::wstring QuitQuestionText(const LangStrings& strings);

inline constexpr std::intptr_t kBroadcastQueryDeny = 0x424D5144;

// The result of WM_POWERBROADCAST: for the queries to suspend (wParam 0) or
// to stand by (wParam 1), a refusal while a run is active and 1 otherwise;
// nothing for every other event, which takes the window's normal handling.
std::optional<std::intptr_t> PowerQueryAnswer(std::uintptr_t event, RunActivity activity);

}  // namespace mv
