#include <algorithm>
#include <array>

#include "app/report/report_view.h"
#include "common/reg_values.h"

namespace mv {
namespace {

// The system language identifiers of German (Germany, Austria, Switzerland,
// Liechtenstein, Luxembourg).
constexpr std::array<unsigned, 5> kGermanLangIds{0x0407, 0x0C07, 0x0807, 0x1407, 0x1007};
constexpr wchar_t kOtherSystemsLanguage[] = L"english";

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring_view WithoutBlanksAround(std::wstring_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The command line after the program's own path: a quoted path runs to its
// closing quote, an unquoted one to the first blank.
std::wstring_view AfterProgramPath(std::wstring_view commandLine) {
  commandLine = WithoutBlanksAround(commandLine);
  if (commandLine.starts_with(L'"')) {
    const std::size_t close = commandLine.find(L'"', 1);
    return close == std::wstring_view::npos ? std::wstring_view{} : commandLine.substr(close + 1);
  }
  const std::size_t blank = std::min(commandLine.find(L' '), commandLine.find(L'\t'));
  return blank == std::wstring_view::npos ? std::wstring_view{} : commandLine.substr(blank);
}

// A path holds no quotes, so one at either end is the parameter's quoting.
std::wstring_view WithoutQuotes(std::wstring_view path) {
  if (path.starts_with(L'"')) path.remove_prefix(1);
  if (path.ends_with(L'"')) path.remove_suffix(1);
  return path;
}

}  // namespace

std::wstring ViewerReportPath(std::wstring_view commandLine, const std::wstring& appDataDir) {
  const std::wstring_view path = WithoutQuotes(WithoutBlanksAround(AfterProgramPath(commandLine)));
  if (path.empty()) return appDataDir + kLatestReportFile;
  return std::wstring(path);
}

std::wstring ViewerLanguage(Registry& reg, unsigned systemLangId, LanguageFiles& files) {
  const bool german = std::find(kGermanLangIds.begin(), kGermanLangIds.end(), systemLangId) != kGermanLangIds.end();
  const std::wstring language = RegValues(reg, kProgramKey)
                                    .Text(kLanguageValue)
                                    .value_or(german ? kFallbackLanguage : kOtherSystemsLanguage);
  return files.Exists(language) ? language : kFallbackLanguage;
}

}  // namespace mv
