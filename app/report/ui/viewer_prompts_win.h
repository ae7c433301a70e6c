#pragma once
// The viewer's prompts as the platform shows them: the common save dialog and
// a plain message box titled with the viewer's name.

#include "app/report/ui/viewer_prompts.h"

namespace mv {

class Win32ViewerPrompts final : public ViewerPrompts {
 public:
  std::optional<std::wstring> ChooseSavePath(HWND owner, const std::wstring& title) override;
  void ShowMessage(HWND owner, const std::wstring& text) override;
};

}  // namespace mv
