/*
 * Carries out program starts through the shell's "open" verb and maps the window choice to a show
 * command.
 */
#include "app/run/program_starter_win.h"

#include <windows.h>

namespace mv {

int ShellProgramStarter::Start(const std::wstring& file, const std::wstring& params, ProgramWindow window,
                               ProgramWait wait, const std::function<void()>& processMessages) {
  const int showCmd = window == ProgramWindow::Hidden ? SW_HIDE : SW_SHOWNORMAL;
  // An empty working directory is passed on to RunProgram.
  return RunProgram(L"open", file, params, L"", showCmd, wait, processMessages);
}

}  // namespace mv
