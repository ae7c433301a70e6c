#include "app/shell/language_menu.h"

#include <algorithm>

#include "common/text_fold.h"

namespace mv {
namespace {

constexpr std::wstring_view kExtension = L".ini";

// The lower-case partner of an upper-case letter, for the letters that
// RegistryUpper knows: their partners lie 32 (ASCII, Latin-1, Greek, most
// Cyrillic), 1 (Latin Extended-A) or 80 (Cyrillic Ѐ..Џ) code points above.
// A character that is no upper-case letter stays as it is.
wchar_t LowerLetter(wchar_t c) {
  if (RegistryUpper(c) != c) return c;  // already lower case
  for (int distance : {32, 1, 80}) {
    const auto lower = static_cast<wchar_t>(c + distance);
    if (RegistryUpper(lower) == c) return lower;
  }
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
