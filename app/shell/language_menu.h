#pragma once
// The language button and its menu: one item per "*.ini" in the program
// folder, captioned after the file; the button shows the current language.

#include <string>
#include <vector>

namespace mv {

// The file name without ".ini" (any case), first letter upper case and the
// rest lower case: "ENGLISH.INI" gives "English".
std::wstring LanguageMenuCaption(const std::wstring& fileName);
// The language a chosen item loads: its caption without "&" characters.
std::wstring LanguageOfMenuCaption(const std::wstring& caption);
// The button text: the language's first two letters in capitals ("DE").
std::wstring LanguageButtonText(const std::wstring& language);

}  // namespace mv
