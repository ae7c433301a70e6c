#pragma once
// Filling the message texts from one language file, without choosing or
// storing the language: for programs that only read the user's choice.

#include <string>

#include "common/language.h"

namespace mv {

// Sets Str0..Str283 from the "FormMain" keys of `language` (angle brackets
// unwrapped); every text is empty when the file does not exist.
void ReadLanguageTexts(LanguageFiles& files, const std::wstring& language, LangStrings& strings);

}  // namespace mv
