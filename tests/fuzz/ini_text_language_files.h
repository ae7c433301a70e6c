#pragma once
// Language files given as INI text, read the way the Windows profile
// functions hand values to the program: section and key names compare
// without regard to case, the first of two equal keys counts, a value loses
// the blanks at its ends and one pair of enclosing quotes. Lines that are
// neither "[section]" nor "key=value" are skipped. Names compare without
// regard to ASCII letter case only: the program's rules do not depend on how
// the system folds other letters, and a read, of which the program makes
// hundreds, then needs no copy of the names. File names compare as the file
// system compares them.

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "common/language.h"
#include "common/text_fold.h"
#include "common/text_lines.h"

namespace mv::fuzz {

class IniTextLanguageFiles final : public LanguageFiles {
 public:
  struct NameLess {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const {
      return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                          [](wchar_t x, wchar_t y) { return Upper(x) < Upper(y); });
    }
  };
  using Section = std::map<std::wstring, std::wstring, NameLess>;
  using File = std::map<std::wstring, Section, NameLess>;

  static File Parse(std::wstring_view text) {
    File file;
    Section* section = nullptr;
    for (const std::wstring_view line : SplitTextLines(text)) {
      if (line.size() >= 2 && line.front() == L'[' && line.back() == L']') {
        section = &file[std::wstring(line.substr(1, line.size() - 2))];
        continue;
      }
      const std::size_t equals = line.find(L'=');
      if (section == nullptr || equals == std::wstring_view::npos) continue;
      section->emplace(Trimmed(line.substr(0, equals)), WithoutQuotes(Trimmed(line.substr(equals + 1))));
    }
    return file;
  }

  void Add(const std::wstring& language, File file) { files_[language] = std::move(file); }

  // The values of one section of a file; none for a missing file or section.
  const Section& Values(const std::wstring& language, const std::wstring& section) const {
    static const Section kNone;
    const auto file = files_.find(language);
    if (file == files_.end()) return kNone;
    const auto values = file->second.find(section);
    return values == file->second.end() ? kNone : values->second;
  }

  bool Exists(const std::wstring& language) override { return files_.contains(language); }
  std::wstring Read(const std::wstring& language, const std::wstring& section, const std::wstring& key) override {
    const Section& values = Values(language, section);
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

  struct FileNameLess {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const { return RegistryNameLess(a, b); }
  };
  std::map<std::wstring, File, FileNameLess> files_;
};

}  // namespace mv::fuzz
