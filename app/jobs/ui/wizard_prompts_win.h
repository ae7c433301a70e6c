#pragma once
// The wizard's prompts as the platform shows them: the shell's folder and
// file-open dialogs, a warning message box and the default beep.

#include "app/jobs/ui/wizard_prompts.h"

namespace mv {

class Win32WizardPrompts final : public WizardPrompts {
 public:
  std::optional<std::wstring> ChooseFolder(HWND owner, const std::wstring& title, const std::wstring& start) override;
  std::optional<std::wstring> ChooseFile(HWND owner, const std::wstring& title,
                                         const std::wstring& startFolder) override;
  void Warn(HWND owner, const std::wstring& text) override;
  void Beep() override;
};

}  // namespace mv
