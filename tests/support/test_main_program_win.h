#pragma once
// The main program as the in-process tests start it: without switches on its
// command line (unless a test gives one), German as the system's language and
// the test program's folder as the program folder.

#include <memory>
#include <string>

#include "app/shell/ui/main_program_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {

// `appDataDir` ends with a backslash.
inline MainProgramSetup TestProgramSetup(const std::wstring& appDataDir, const std::wstring& commandLine = L"m.exe") {
  return MainProgramSetup{
      .commandLine = commandLine, .programFolder = ProgramDir(), .appDataDir = appDataDir, .systemPrimaryLangId = 0x07};
}

inline std::unique_ptr<MainProgram> MakeTestProgram(Registry& registry, Clock& clock, LanguageFiles& files,
                                                    ShellOpener& shell, const std::wstring& appDataDir) {
  return std::make_unique<MainProgram>(registry, clock, files, shell, TestProgramSetup(appDataDir));
}

}  // namespace mv::test
