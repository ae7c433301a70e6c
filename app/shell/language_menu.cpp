#include "app/shell/language_menu.h"

#include <algorithm>

#include "common/text_fold.h"

namespace mv {
namespace {

constexpr std::wstring_view kExtension = L".ini";

// The lower case of the letters RegistryUpper upper-cases.
wchar_t LowerLetter(wchar_t c) {
  if (RegistryUpper(c) != c) return c;
  for (wchar_t lower : {static_cast<wchar_t>(c + 32), static_cast<wchar_t>(c + 1), static_cast<wchar_t>(c + 80)})
    if (lower != c && RegistryUpper(lower) == c) return lower;
  return c;
}

}  // namespace

std::wstring LanguageMenuCaption(const std::wstring& fileName) {
  std::wstring name = fileName;
  if (name.size() >= kExtension.size() &&
      RegistryNamesEqual(std::wstring_view(name).substr(name.size() - kExtension.size()), kExtension))
    name.resize(name.size() - kExtension.size());
  for (std::size_t i = 0; i < name.size(); ++i) name[i] = i == 0 ? RegistryUpper(name[i]) : LowerLetter(name[i]);
  return name;
}

std::wstring LanguageOfMenuCaption(const std::wstring& caption) {
  std::wstring language = caption;
  std::erase(language, L'&');
  return language;
}

std::wstring LanguageButtonText(const std::wstring& language) {
  return RegistryUpper(std::wstring_view(language).substr(0, 2));
}

}  // namespace mv
