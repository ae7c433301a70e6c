#pragma once
// The start values of a main program in a test: the built program folder
// (language files, programs), a data folder of the test's own, a German
// system and a command line without switches.

#include <string>

#include "app/shell/ui/main_program_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {

inline MainProgramSetup TestProgramSetup(const std::wstring& appDataDir) {
  return MainProgramSetup{
      .commandLine = L"m.exe", .programFolder = ProgramDir(), .appDataDir = appDataDir, .systemPrimaryLangId = 0x07};
}

}  // namespace mv::test
