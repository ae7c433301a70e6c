#pragma once
// The Explorer helper's desktop on Windows: Explorer's folder windows found
// by their class, Explorer started through the shell from the Windows folder,
// and windows closed by WM_CLOSE.

#include "winnudge/explorer_nudge.h"

namespace mv {

class Win32ExplorerDesktop final : public ExplorerDesktop {
 public:
  // Walks the top-level windows of class "CabinetWClass" with FindWindowEx.
  std::vector<WindowId> ExplorerWindows() override;
  // %WINDIR%\explorer.exe through ShellExecute with the default verb and
  // SW_HIDE; the shell's result above 32 means started.
  bool StartExplorer(const std::wstring& params) override;
  // Posts WM_CLOSE, so the helper never waits on Explorer's answer.
  void CloseWindow(WindowId window) override;
};

}  // namespace mv
