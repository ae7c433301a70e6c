#pragma once
#include <map>
#include <string>

#include "common/language.h"

namespace mv::test {

// Language files held in memory: language -> "section|key" -> value as the
// profile functions would return it.
class MemoryLanguageFiles final : public LanguageFiles {
 public:
  std::map<std::wstring, std::map<std::wstring, std::wstring>> files;

  bool Exists(const std::wstring& language) override { return files.contains(language); }
  std::wstring Read(const std::wstring& language, const std::wstring& section, const std::wstring& key) override {
    auto file = files.find(language);
    if (file == files.end()) return L"";
    auto value = file->second.find(section + L"|" + key);
    return value == file->second.end() ? L"" : value->second;
  }
};

}  // namespace mv::test
