#pragma once
// The registrar's actions on Windows: task files through MSXML, schtasks.exe
// through the shell, pauses by sleeping.

#include <string>

#include "bootwarden/registrar_run.h"

namespace mv {

class ShellRegistrarActions final : public RegistrarActions {
 public:
  explicit ShellRegistrarActions(std::wstring schtasksPath) : schtasksPath_(std::move(schtasksPath)) {}
  bool FillTaskFile(const TaskFileFill& fill) override;
  // The shell's "open", hidden, no working folder, not waited for.
  void StartSchtasks(const std::wstring& parameters) override;
  void Pause(std::uint32_t ms) override;

 private:
  std::wstring schtasksPath_;
};

}  // namespace mv
