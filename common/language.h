#pragma once
// Language files and the numbered message texts. One INI file per language
// ("<name>.ini" in the program folder); the message texts are the keys
// Str0..Str282 of the section "FormMain". The registry value "Language" holds
// the chosen language's name.

#include <array>
#include <optional>
#include <string>

#include "common/messages.h"
#include "common/registry.h"

namespace mv {

inline constexpr int kMessageTextCount = 283;
inline constexpr wchar_t kMessageSection[] = L"FormMain";
inline constexpr wchar_t kFallbackLanguage[] = L"deutsch";
inline constexpr wchar_t kLanguageValue[] = L"Language";
// Shown when not even the German file is there; the program then ends.
inline constexpr wchar_t kLanguageFilesMissingText[] =
    L"Sprachdateien nicht gefunden, bitte nehmen Sie\reine Neuinstallation der Software vor!";

// Where language files come from. The product reads "<name>.ini" in the
// program folder through the system's private-profile functions.
class LanguageFiles {
 public:
  virtual ~LanguageFiles() = default;
  virtual bool Exists(const std::wstring& language) = 0;
  // The value as the profile functions give it (trimmed, surrounding quotes
  // removed); empty when the key is missing.
  virtual std::wstring Read(const std::wstring& language, const std::wstring& section, const std::wstring& key) = 0;
};

// The message texts Str0..Str282; a text missing from the file is empty.
class LangStrings {
 public:
  // Message text n; empty for a number outside 0..282.
  const std::wstring& Str(int n) const;
  const std::wstring& Str(Msg message) const { return Str(static_cast<int>(message)); }
  void Set(int n, std::wstring text);

 private:
  std::array<std::wstring, kMessageTextCount> texts_;
};

// A value of more than one character enclosed in "<" and ">" loses those two
// characters, which keeps blanks at its ends; anything else stays as it is.
std::wstring UnwrapAngleBrackets(std::wstring value);

// The language file name for a system's primary language id (the low ten bits
// of a language identifier): German 0x07 "deutsch", ..., any other "english".
std::wstring LanguageForPrimaryLangId(unsigned primaryLangId);

// The stored "Language" when there is one, else the system's language.
std::wstring ChooseProgramLanguage(Registry& reg, unsigned systemPrimaryLangId);

// Chooses the language as ChooseProgramLanguage does and loads it with
// InitLanguage; used at start and after a restore of the configuration.
std::optional<std::wstring> LoadProgramLanguage(Registry& reg, LanguageFiles& files, unsigned systemPrimaryLangId,
                                                LangStrings& strings);

// Loads a language: lower-cases the name, falls back to "deutsch" when its file
// is missing, stores the name in "Language" and fills `strings`. Returns the
// language used, or nothing when not even "deutsch" exists; the name is then
// still stored and the texts are empty, and the caller shows
// kLanguageFilesMissingText and ends the program.
std::optional<std::wstring> InitLanguage(const std::wstring& requested, Registry& reg, LanguageFiles& files,
                                         LangStrings& strings);

}  // namespace mv
