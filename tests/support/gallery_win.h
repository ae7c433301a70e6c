#pragma once
// What the galleries (the programs scripts/screenshots takes pictures of)
// share: their command line and the German message texts.

#include <windows.h>

#include <cwchar>
#include <string>

#include "common/language.h"
#include "common/language_files_win.h"
#include "common/program_folder_win.h"

namespace mv::test {

// "<seconds> <scene>": the gallery ends itself after that many seconds (none
// when 0) and shows that scene.
struct GalleryArguments {
  long seconds = 0;
  std::wstring scene;
};

inline GalleryArguments ParseGalleryArguments(PWSTR commandLine) {
  wchar_t* rest = nullptr;
  GalleryArguments arguments;
  arguments.seconds = std::wcstol(commandLine, &rest, 10);
  while (*rest == L' ') ++rest;
  arguments.scene = rest;
  return arguments;
}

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
