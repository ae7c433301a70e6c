#pragma once
// The main program as the in-process tests start it: without switches on its
// command line, German as the system's language and the test program's
// folder as the program folder.

#include <memory>
#include <string>

#include "app/shell/ui/main_program_win.h"
#include "tests/support/wine_win.h"

namespace mv::test {

// `appDataDir` ends with a backslash.
inline std::unique_ptr<MainProgram> MakeTestProgram(Registry& registry, Clock& clock, LanguageFiles& files,
                                                    ShellOpener& shell, const std::wstring& appDataDir) {
  return std::make_unique<MainProgram>(registry, clock, files, shell,
                                       MainProgramSetup{.commandLine = L"m.exe",
                                                        .programFolder = ProgramDir(),
                                                        .appDataDir = appDataDir,
                                                        .systemPrimaryLangId = 0x07});
}

}  // namespace mv::test
