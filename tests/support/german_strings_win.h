#pragma once
// The German message texts from the language file beside the programs, for
// the galleries that show windows as a German user sees them.

#include <string>

#include "common/language.h"
#include "common/language_files_win.h"
#include "common/program_folder_win.h"

namespace mv::test {

inline LangStrings GermanStrings() {
  ProfileLanguageFiles files(ProgramFolder() + L"..\\bin\\");
  LangStrings strings;
  for (int n = 0; n < kMessageTextCount; ++n) {
    strings.Set(n, UnwrapAngleBrackets(files.Read(L"deutsch", kMessageSection, L"Str" + std::to_wstring(n))));
  }
  return strings;
}

}  // namespace mv::test
