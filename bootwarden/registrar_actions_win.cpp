/*
 * Carries out the registrar's steps on Windows: task files are filled through WriteTaskElements,
 * schtasks.exe is started through RunProgram without waiting, and a pause blocks the calling
 * thread with Sleep.
 */
#include "bootwarden/registrar_actions_win.h"

#include <windows.h>

#include "bootwarden/task_file_win.h"
#include "common/run_program_win.h"

namespace mv {

bool ShellRegistrarActions::FillTaskFile(const TaskFileFill& fill) {
  return WriteTaskElements(fill.path, fill.elements);
}

void ShellRegistrarActions::StartSchtasks(const std::wstring& parameters) {
  RunProgram(L"open", schtasksPath_, parameters, L"", SW_HIDE, ProgramWait::NoWait);
}

void ShellRegistrarActions::Pause(std::uint32_t ms) { Sleep(ms); }

}  // namespace mv
