// A language file as the program reads it: any text may stand in a file
// beside the program. Message texts, window texts, the date-time pattern
// among them and the file names that become language menu items.

#include "app/shell/language_menu.h"
#include "common/date_format.h"
#include "common/language.h"
#include "common/reg_values.h"
#include "common/text_fold.h"
#include "common/window_texts.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/ini_text_language_file.h"
#include "tests/support/memory_registry.h"

using mv::fuzz::Check;
using mv::fuzz::IniTextLanguageFile;

namespace {

constexpr wchar_t kLanguage[] = L"english";

// N for the key "StrN" of message text N (0..281), in any letter case as the
// file's keys are found.
std::optional<int> MessageNumberOf(std::wstring_view key) {
  if (key.size() < 4 || key.size() > 6 || IniTextLanguageFile::Folded(key.substr(0, 3)) != L"STR") return std::nullopt;
  const std::wstring_view digits = key.substr(3);
  if (digits.size() > 1 && digits.front() == L'0') return std::nullopt;
  int n = 0;
  for (const wchar_t c : digits) {
    if (c < L'0' || c > L'9') return std::nullopt;
    n = n * 10 + (c - L'0');
  }
  return n < mv::kMessageTextCount ? std::optional<int>(n) : std::nullopt;
}

bool IsUnwrappedFrom(const std::wstring& shown, const std::wstring& stored) {
  const bool enclosed = stored.size() > 1 && stored.front() == L'<' && stored.back() == L'>';
  return shown == (enclosed ? stored.substr(1, stored.size() - 2) : stored);
}

std::wstring LowerAscii(std::wstring text) {
  for (wchar_t& c : text)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c + 32);
  return text;
}

// Any text may be the date-time pattern. Each of its characters prints at
// most three (a one-letter millisecond token), and the letter case of the
// tokens does not matter.
void CheckDatePattern(const std::wstring& pattern) {
  const auto upper = IniTextLanguageFile::Folded;
  for (const double date : {46368.65011574074, -1.25}) {
    const std::wstring text = mv::FormatDateTime(pattern, date);
    Check(text.size() <= 3 * pattern.size(), "a pattern character prints at most three");
    if (pattern.find_first_of(L"\"'") != std::wstring::npos) continue;
    Check(upper(mv::FormatDateTime(upper(pattern), date)) == upper(mv::FormatDateTime(LowerAscii(pattern), date)),
          "the letter case of a pattern does not matter");
  }
}

// The file's message texts as the program loads them: each is its value
// less enclosing angle brackets, and a key the file lacks gives an empty text.
mv::LangStrings CheckMessageTexts(IniTextLanguageFile& file, const std::wstring& requested) {
  mv::test::MemoryRegistry registry;
  mv::LangStrings strings;
  const std::optional<std::wstring> loaded = mv::InitLanguage(requested, registry, file, strings);
  Check(loaded && file.Exists(*loaded), "the requested language loads its file");
  Check(mv::RegValues(registry, mv::kProgramKey).Text(mv::kLanguageValue) == loaded, "the loaded language is stored");
  int filled = 0;
  for (int n = 0; n < mv::kMessageTextCount; ++n) filled += strings.Str(n).empty() ? 0 : 1;
  int inFile = 0;
  for (const auto& [key, value] : file.Values(mv::kMessageSection)) {
    const std::optional<int> n = MessageNumberOf(key);
    if (!n) continue;
    inFile += value.empty() ? 0 : 1;
    Check(IsUnwrappedFrom(strings.Str(*n), value), "a message text is its value less enclosing angle brackets");
  }
  Check(filled <= inFile, "only texts of the file are filled");
  return strings;
}

void CheckWindowTexts(IniTextLanguageFile& file, const std::wstring& fileName,
                      const IniTextLanguageFile::Sections& sections) {
  for (const auto& [section, values] : sections) {
    std::vector<std::wstring> shown(values.size());
    std::vector<mv::WindowText> texts;
    for (const auto& [key, value] : values) {
      texts.push_back({key, [&shown, i = texts.size()](const std::wstring& text) { shown[i] = text; }});
    }
    const int applied = mv::ApplyWindowTexts(file, fileName, section, texts);
    int filled = 0;
    std::size_t i = 0;
    for (const auto& [key, value] : values) {
      filled += value.empty() ? 0 : 1;
      Check(IsUnwrappedFrom(shown[i++], value), "a window text is its value less enclosing angle brackets");
    }
    Check(applied == filled, "every value that is not empty replaces its text");
  }
}

// A file name read from the program folder becomes a menu caption, and the
// chosen caption names that file again; the language that it loads.
std::wstring CheckMenuCaption(const std::wstring& fileName) {
  const std::wstring language = mv::LanguageOfMenuCaption(mv::LanguageMenuCaption(fileName + L".ini"));
  Check(mv::RegistryNamesEqual(language, fileName), "a menu caption names its file");
  Check(mv::LanguageButtonText(language).size() == std::min<std::size_t>(2, language.size()),
        "the language button shows two letters");
  return language;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<std::wstring> text = mv::fuzz::TextOf(data, size);
  if (!text) return 0;
  const IniTextLanguageFile::Sections sections = IniTextLanguageFile::Parse(*text);
  // The file is named after its first section when that name can be a menu
  // item's (no "&"), so the menu's way to a file is tried on every name.
  std::wstring fileName = kLanguage;
  if (!sections.empty() && !sections.begin()->first.empty() && sections.begin()->first.find(L'&') == std::wstring::npos)
    fileName = sections.begin()->first;
  IniTextLanguageFile file(fileName, sections);
  const mv::LangStrings strings = CheckMessageTexts(file, CheckMenuCaption(fileName));
  CheckDatePattern(strings.Str(mv::Msg::DateTimePattern));
  CheckWindowTexts(file, fileName, sections);
  return 0;
}
