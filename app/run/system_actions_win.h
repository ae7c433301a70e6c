#pragma once
// The job actions' system calls with Win32: the shell starts programs,
// Outlook is found by its main window class and its registration, processes
// are listed with a tool-help snapshot, and the power functions of Windows
// restart, shut down or suspend the computer.

#include "app/run/system_actions.h"

namespace mv {

class Win32SystemActions final : public SystemActions {
 public:
  bool FileExists(const std::wstring& path) override;
  void StartProgram(const std::wstring& file, const std::wstring& params) override;
  void RunProgramAndWait(const std::wstring& file, const std::wstring& params,
                         const std::function<void()>& processMessages) override;
  void RequestOutlookClose() override;
  bool OutlookWindowExists() override;
  std::optional<std::wstring> OutlookStartCommand() override;
  std::wstring LongPath(const std::wstring& path) override;
  std::vector<RunningProcess> Processes() override;
  void AskProcessToEnd(std::uint32_t id, std::uint32_t waitMs) override;
  void TerminateProcess(std::uint32_t id) override;
  MessageAnswer ShowMessage(const std::wstring& text, MessageButtons buttons) override;
  bool MyExitWindows(WindowsExit exit) override;
  void Standby() override;
};

}  // namespace mv
