#pragma once
// The program as the start-up, a second start's hand-over and the quit
// command see it: its main window, its runs, its language and its end.

#include "app/shell/quit_command.h"
#include "app/shell/startup_completion.h"

namespace mv {

class MainProgram;

class ProgramStartupSteps final : public StartupSteps, public QuitQuestion {
 public:
  explicit ProgramStartupSteps(MainProgram& program) : program_(program) {}

  // ProgramShell
  void ShowMainWindow() override;
  void HideMainWindow() override;
  void RunNamedJobs(std::wstring_view commandLine) override;
  void RunWinStartJobs() override;
  void CancelRun() override;
  void EndProgram() override;
  // StartupSteps
  void ShowVersion() override;
  bool LoadLanguage() override;
  bool HasJobs() override;
  void OpenWizardForNewJob() override;
  void WriteStartLogEntry() override;
  void MinimiseToTray() override;
  // QuitQuestion: Yes or No in a system-modal box over the main window.
  bool AskYesNo(const std::wstring& text) override;

 private:
  MainProgram& program_;
};

}  // namespace mv
