/*
 * Implements the start-up, hand-over and quit interfaces by forwarding each step to the main
 * program, its window, its run screens or its wizard. Only minimising to the tray and the
 * yes-or-no question have logic of their own.
 */
#include "app/shell/ui/program_startup_steps.h"

#include "app/shell/ui/main_program_win.h"

namespace mv {

void ProgramStartupSteps::ShowMainWindow() { program_.Window().ShowMainWindow(); }

void ProgramStartupSteps::HideMainWindow() { program_.Window().HideMainWindow(); }

void ProgramStartupSteps::RunNamedJobs(std::wstring_view commandLine) { program_.RunNamedJobs(commandLine); }

void ProgramStartupSteps::RunWinStartJobs() { program_.RunWinStartJobs(); }

void ProgramStartupSteps::CancelRun() { program_.RunScreens().CancelRun(); }

void ProgramStartupSteps::EndProgram() { program_.EndProgram(); }

void ProgramStartupSteps::ShowVersion() { program_.ShowVersion(); }

bool ProgramStartupSteps::LoadLanguage() { return program_.LoadLanguage(); }

bool ProgramStartupSteps::HasJobs() { return program_.HasJobs(); }

void ProgramStartupSteps::OpenWizardForNewJob() { program_.Wizard().OpenForNew(); }

void ProgramStartupSteps::WriteStartLogEntry() { program_.WriteStartLogEntry(); }

void ProgramStartupSteps::MinimiseToTray() {
  MainWindow& window = program_.Window();
  // The tray icon is added when missing, so the window has a tray entry to minimise to.
  if (!window.Tray().IsAdded()) window.Tray().Add();
  // SendMessageW returns only once the window has handled the minimise command.
  SendMessageW(window.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

bool ProgramStartupSteps::AskYesNo(const std::wstring& text) {
  // Only IDYES gives true; No, or a box that could not be shown (0), gives false.
  return MessageBoxW(program_.Window().Handle(), text.c_str(), L"Mirrovantica",
                     MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL | MB_SETFOREGROUND) == IDYES;
}

}  // namespace mv
