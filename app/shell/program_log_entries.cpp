/*
 * Builds the lines of the program's start and end log entries from language strings and the given
 * time text; a rule of '=' opens the start entry and closes the end entry.
 */
#include "app/shell/program_log_entries.h"

namespace mv {
namespace {

constexpr std::size_t kRuleWidth = 73;

}  // namespace

std::vector<std::wstring> ProgramStartLogEntry(const std::wstring& now, const LangStrings& strings) {
  return {std::wstring(kRuleWidth, L'='), strings.Str(Msg::DateTimeLabel) + now,
          strings.Str(Msg::EventLabel) + strings.Str(Msg::ProgramStarted), std::wstring(kRuleWidth, L'-')};
}

std::vector<std::wstring> ProgramEndLogEntry(const std::wstring& now, EndCause cause, const LangStrings& strings) {
  // Every cause other than WindowsShutdown, here Quit, is logged as a normal close.
  const std::wstring& status =
      cause == EndCause::WindowsShutdown ? strings.Str(Msg::EndedByLogOffOrShutdown) : strings.Str(Msg::ClosedNormally);
  return {strings.Str(Msg::DateTimeLabel) + now, strings.Str(Msg::EventLabel) + strings.Str(Msg::ProgramEnded),
          strings.Str(Msg::StatusLabel) + status, std::wstring(kRuleWidth, L'=')};
}

}  // namespace mv
