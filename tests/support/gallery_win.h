#pragma once
// The German message texts, as the galleries (the programs
// scripts/screenshots takes pictures of) show them.

#include <windows.h>

#include <string>

#include "common/language.h"
#include "common/language_files_win.h"
#include "common/program_folder_win.h"

namespace mv::test {

// The German message texts from the language file beside the programs.
inline LangStrings GermanStrings() {
  ProfileLanguageFiles files(ProgramFolder() + L"..\\bin\\");
  LangStrings strings;
  for (int n = 0; n < kMessageTextCount; ++n) {
    strings.Set(n, UnwrapAngleBrackets(files.Read(L"deutsch", kMessageSection, L"Str" + std::to_wstring(n))));
  }
  return strings;
}

}  // namespace mv::test
