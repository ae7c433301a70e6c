#pragma once
// The main program as the picture programs start it: shown at once, its
// program folder the build's "bin" beside the tests folder, its data in the
// temporary folder, and German as the system's language. Header-only: each
// picture program is one source file.

#include <windows.h>

#include <string>

#include "app/shell/shell_opener_win.h"
#include "app/shell/ui/main_program_win.h"
#include "common/clock_win.h"
#include "common/language_files_win.h"
#include "common/program_folder_win.h"

namespace mv::gallery {

inline std::wstring GalleryDataDir() {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  return std::wstring(temp) + L"mv-gallery\\";
}

class GalleryProgram {
 public:
  // `fileName` is the picture program's, for the program's command line.
  GalleryProgram(Registry& registry, const std::wstring& fileName)
      : program_(registry, clock_, languageFiles_, shell_,
                 {.commandLine = fileName + L" /visible",
                  .programFolder = programFolder_,
                  .appDataDir = GalleryDataDir(),
                  .systemPrimaryLangId = 0x07}) {}

  // Creates the program and completes its start-up; false on failure.
  bool Start() { return program_.Create() && program_.CompleteStartup(); }
  MainProgram& Program() { return program_; }

 private:
  std::wstring programFolder_ = ProgramFolder() + L"..\\bin\\";
  Win32Clock clock_;
  ProfileLanguageFiles languageFiles_{programFolder_};
  ShellExecuteOpener shell_;
  MainProgram program_;
};

}  // namespace mv::gallery
