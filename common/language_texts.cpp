/*
 * Fills every numbered message text from one language file's message section, and leaves them all
 * empty when that file does not exist.
 */
#include "common/language_texts.h"

namespace mv {

void ReadLanguageTexts(LanguageFiles& files, const std::wstring& language, LangStrings& strings) {
  const bool found = files.Exists(language);
  for (int n = 0; n < kMessageTextCount; ++n) {
    const std::wstring value = found ? files.Read(language, kMessageSection, L"Str" + std::to_wstring(n)) : L"";
    strings.Set(n, UnwrapAngleBrackets(value));
  }
}

}  // namespace mv
