#pragma once
// The program's own entries in the log (beside the runs' entries): one when
// the program has started, one when it ends. Written only with logging on.

#include <string>
#include <vector>

#include "common/language.h"

namespace mv {

enum class EndCause { Quit, WindowsShutdown };

// `now` is the current date and time in the system's short date and long
// time format. "=" * 73, Str4 now, Str5 Str50, "-" * 73.
std::vector<std::wstring> ProgramStartLogEntry(const std::wstring& now, const LangStrings& strings);
// Str4 now, Str5 Str6, Str7 with Str8 (Windows shutdown) or Str69, "=" * 73.
std::vector<std::wstring> ProgramEndLogEntry(const std::wstring& now, EndCause cause, const LangStrings& strings);

}  // namespace mv
