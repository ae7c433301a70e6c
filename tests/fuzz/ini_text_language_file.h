#pragma once
// One language file given as INI text, read the way the Windows profile
// functions hand values to the program: section and key names compare
// without regard to case, the first of two equal keys counts, a value loses
// the blanks at its ends and one pair of enclosing quotes. Lines that are
// neither "[section]" nor "key=value" are skipped. Section and key names
// compare without regard to ASCII letter case only: the program's rules do
// not depend on how the system folds other letters, and a read, of which the
// program makes hundreds, then needs no copy of the names. The file's own
// name compares as the file system compares names.

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "common/language.h"
#include "common/text_fold.h"
#include "common/text_lines.h"

namespace mv::fuzz {

class IniTextLanguageFile final : public LanguageFiles {
 public:
  struct NameLess {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                          [](wchar_t x, wchar_t y) { return Upper(x) < Upper(y); });
    }
  };
  using Section = std::map<std::wstring, std::wstring, NameLess>;
  using Sections = std::map<std::wstring, Section, NameLess>;

  IniTextLanguageFile(std::wstring name, const Sections& sections) : name_(std::move(name)), sections_(sections) {}

  static Sections Parse(std::wstring_view text) {
    Sections sections;
    Section* section = nullptr;
    for (const std::wstring_view line : SplitTextLines(text)) {
      if (line.size() >= 2 && line.front() == L'[' && line.back() == L']') {
        section = &sections[std::wstring(line.substr(1, line.size() - 2))];
        continue;
      }
      const std::size_t equals = line.find(L'=');
      if (section == nullptr || equals == std::wstring_view::npos) continue;
      section->emplace(Trimmed(line.substr(0, equals)), WithoutQuotes(Trimmed(line.substr(equals + 1))));
    }
    return sections;
  }

  // The values of one section; none for a missing section. The section read
  // last is kept at hand, as the program reads one section many times.
  const Section& Values(const std::wstring& section) const {
    static const Section kNone;
    if (section != lastName_) {
      const auto found = sections_.find(section);
      lastName_ = section;
      last_ = found == sections_.end() ? &kNone : &found->second;
    }
    return *last_;
  }

  bool Exists(const std::wstring& language) override { return RegistryNamesEqual(language, name_); }
  std::wstring Read(const std::wstring& language, const std::wstring& section, const std::wstring& key) override {
    if (!Exists(language)) return L"";
    const Section& values = Values(section);
    const auto value = values.find(key);
    return value == values.end() ? L"" : value->second;
  }

  static std::wstring Folded(std::wstring_view name) {
    std::wstring folded(name);
    for (wchar_t& c : folded) c = Upper(c);
    return folded;
  }

 private:
  static wchar_t Upper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c; }
  static std::wstring Trimmed(std::wstring_view text) {
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring_view::npos) return L"";
    return std::wstring(text.substr(first, text.find_last_not_of(L" \t") - first + 1));
  }
  static std::wstring WithoutQuotes(std::wstring value) {
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front())
      return value.substr(1, value.size() - 2);
    return value;
  }

  std::wstring name_;
  const Sections& sections_;
  mutable std::wstring lastName_;
  mutable const Section* last_ = nullptr;
};

}  // namespace mv::fuzz
