#pragma once
// The options page's prompts as the platform shows them: the shell's folder
// dialog, the common open dialog and message boxes.

#include "app/jobs/ui/wizard_prompts_win.h"
#include "app/shell/ui/options_prompts.h"

namespace mv {

class Win32OptionsPrompts final : public OptionsPrompts {
 public:
  std::optional<std::wstring> ChooseFolder(HWND owner, const std::wstring& start) override;
  std::optional<std::wstring> ChooseReportFile(HWND owner, const std::wstring& startFolder) override;
  bool ConfirmPageChange(HWND owner) override;
  void ShowError(HWND owner, const std::wstring& text) override;

 private:
  Win32WizardPrompts folders_;
};

}  // namespace mv
