#pragma once
// The program as the command line's and the hotkeys' job starts see it: the
// job timer, the job list's status texts and the run.

#include "app/automation/hotkey_start.h"
#include "app/shell/param_link.h"

namespace mv {

class MainProgram;

// A HotkeyStartHost is a ParamLinkHost that also tells whether the job timer runs.
class ProgramParamLinkHost final : public HotkeyStartHost {
 public:
  explicit ProgramParamLinkHost(MainProgram& program) : program_(program) {}

  bool JobTimerRunning() override;
  void StopJobTimer() override;
  void StartJobTimerIfStopped() override;
  void SetJobStatus(const std::wstring& jobName, const std::wstring& text) override;
  void ShowNextStart(const std::wstring& jobName) override;
  void ExecuteSynchronisation(const JobName& job) override;

 private:
  MainProgram& program_;
};

}  // namespace mv
