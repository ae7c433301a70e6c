#pragma once
#include <string>

#include "common/language.h"

namespace mv {

// Language files "<name>.ini" in one folder, read with GetPrivateProfileStringW.
class ProfileLanguageFiles final : public LanguageFiles {
 public:
  // `folder` ends in a backslash.
  explicit ProfileLanguageFiles(std::wstring folder) : folder_(std::move(folder)) {}
  bool Exists(const std::wstring& language) override;
  std::wstring Read(const std::wstring& language, const std::wstring& section, const std::wstring& key) override;

 private:
  std::wstring FileOf(const std::wstring& language) const { return folder_ + language + L".ini"; }
  std::wstring folder_;
};

// The primary language of the system's default language identifier.
unsigned SystemPrimaryLangId();

}  // namespace mv
