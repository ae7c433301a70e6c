#pragma once
// What the start-up, a second start's hand-over and the quit command do to
// the running program. The main program implements it over its main window,
// its run and its message loop; tests record the calls.

#include <string>
#include <string_view>

namespace mv {

class ProgramShell {
 public:
  virtual ~ProgramShell() = default;
  // The application shows its main form and the main window becomes visible.
  virtual void ShowMainWindow() = 0;
  // The main window becomes invisible; the program stays in the tray.
  virtual void HideMainWindow() = 0;
  // ParseParamLink with the whole command line; returns when its runs are done.
  virtual void RunNamedJobs(std::wstring_view commandLine) = 0;
  // The jobs that start with Windows; returns when their runs are done.
  virtual void RunWinStartJobs() = 0;
  // Cancels the run in progress as the progress panel's cancel button does.
  virtual void CancelRun() = 0;
  // Tells the application to end: the message loop ends after the current message.
  virtual void EndProgram() = 0;
};

}  // namespace mv
