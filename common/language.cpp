/*
 * Chooses the program's language, loads its numbered message texts and records the choice in the
 * registry. Names are lower-cased to match the file names, and a missing file falls back to the
 * German one. InitLanguage stores the name it settles on before reading the texts, even when that
 * file is missing too.
 */
#include "common/language.h"

#include "common/language_texts.h"
#include "common/reg_values.h"

namespace mv {
namespace {

std::wstring LowerAscii(std::wstring text) {
  for (wchar_t& c : text)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c + 32);
  return text;
}

// Lower-cases the name as the file names are written, including the few
// non-ASCII letters the built-in names use.
std::wstring LowerLanguageName(std::wstring name) {
  name = LowerAscii(std::move(name));
  for (wchar_t& c : name)
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c = static_cast<wchar_t>(c + 32);
  return name;
}

}  // namespace

const std::wstring& LangStrings::Str(int n) const {
  static const std::wstring kEmpty;
  // A number outside the range gets one shared empty string instead of an element of the array.
  if (n < 0 || n >= kMessageTextCount) return kEmpty;
  return texts_[static_cast<std::size_t>(n)];
}

void LangStrings::Set(int n, std::wstring text) {
  if (n >= 0 && n < kMessageTextCount) texts_[static_cast<std::size_t>(n)] = std::move(text);
}

std::wstring UnwrapAngleBrackets(std::wstring value) {
  // At least two characters are needed, so "<" alone stays as it is and "<>" gives an empty text.
  if (value.size() > 1 && value.front() == L'<' && value.back() == L'>') return value.substr(1, value.size() - 2);
  return value;
}

std::wstring LanguageForPrimaryLangId(unsigned primaryLangId) {
  switch (primaryLangId) {
    case 0x05: return L"czech";
    case 0x07: return L"deutsch";
    case 0x0A: return L"espa\u00F1ol";
    case 0x0C: return L"francais";
    case 0x0E: return L"hungarian";
    case 0x10: return L"italiano";
    case 0x13: return L"nederlands";
    case 0x1F: return L"turkish";
    default: return L"english";
  }
}

std::wstring ChooseProgramLanguage(Registry& reg, unsigned systemPrimaryLangId) {
  // Any stored value wins over the system's language.
  if (auto stored = RegValues(reg, kProgramKey).Text(kLanguageValue)) return *stored;
  return LanguageForPrimaryLangId(systemPrimaryLangId);
}

std::optional<std::wstring> LoadProgramLanguage(Registry& reg, LanguageFiles& files, unsigned systemPrimaryLangId,
                                                LangStrings& strings) {
  return InitLanguage(ChooseProgramLanguage(reg, systemPrimaryLangId), reg, files, strings);
}

std::optional<std::wstring> InitLanguage(const std::wstring& requested, Registry& reg, LanguageFiles& files,
                                         LangStrings& strings) {
  std::wstring language = LowerLanguageName(requested);
  bool found = files.Exists(language);
  if (!found) {
    language = kFallbackLanguage;
    found = files.Exists(language);
  }
  // The name is stored before the texts are read, so the registry holds "deutsch" even when no
  // file exists at all.
  RegValues(reg, kProgramKey).SetText(kLanguageValue, language);
  ReadLanguageTexts(files, language, strings);
  // The texts have already been read at this point, and the stored name stays.
  if (!found) return std::nullopt;
  return language;
}

}  // namespace mv
