#pragma once
// Reading the program's command line: "/start" followed by job names joined by
// " + ", and the switches "/visible", "/invisible", "/winstart", "/exit", "/cancel".

#include <string>
#include <string_view>
#include <vector>

namespace mv {

// Whether the command line holds the switch (case-sensitive, anywhere).
bool HasSwitch(std::wstring_view commandLine, std::wstring_view switchText);

// The job names after "/start", in order. The names are as typed: a caller
// must still check each one (JobName::Make) before it names a registry key.
// A "+" and the characters right beside it never belong to a name.
std::vector<std::wstring> ParseParamLinkNames(std::wstring_view commandLine);

}  // namespace mv
