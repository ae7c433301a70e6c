#include "app/shell/program_log_entries.h"

namespace mv {
namespace {

constexpr std::size_t kRuleWidth = 73;

}  // namespace

std::vector<std::wstring> ProgramStartLogEntry(const std::wstring& now, const LangStrings& strings) {
  return {std::wstring(kRuleWidth, L'='), strings.Str(4) + now, strings.Str(5) + strings.Str(50),
          std::wstring(kRuleWidth, L'-')};
}

std::vector<std::wstring> ProgramEndLogEntry(const std::wstring& now, EndCause cause, const LangStrings& strings) {
  const std::wstring& status = cause == EndCause::WindowsShutdown ? strings.Str(8) : strings.Str(69);
  return {strings.Str(4) + now, strings.Str(5) + strings.Str(6), strings.Str(7) + status,
          std::wstring(kRuleWidth, L'=')};
}

}  // namespace mv
