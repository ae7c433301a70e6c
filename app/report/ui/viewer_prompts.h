#pragma once
// What the report viewer asks of the user outside its own window: where to
// save a copy of the report, and plain messages. The program shows the
// platform's dialogs (Win32ViewerPrompts); tests answer from a script.

#include <windows.h>

#include <optional>
#include <string>

namespace mv {

class ViewerPrompts {
 public:
  virtual ~ViewerPrompts() = default;
  // A save dialog with this title for report files ("*.srf", default
  // extension ".srf"); the chosen path, nothing when cancelled.
  virtual std::optional<std::wstring> ChooseSavePath(HWND owner, const std::wstring& title) = 0;
  // A plain message box with an OK button.
  virtual void ShowMessage(HWND owner, const std::wstring& text) = 0;
};

}  // namespace mv
