#pragma once
// What the wizard and its dialogs ask of the user outside their own controls:
// the platform's folder and file dialogs, warning boxes and the beep. The
// program shows the platform's dialogs (Win32WizardPrompts); tests answer from
// a script.

#include <windows.h>

#include <optional>
#include <string>

namespace mv {

class WizardPrompts {
 public:
  virtual ~WizardPrompts() = default;
  // A folder dialog with this title, opened at `start`; nothing when cancelled.
  virtual std::optional<std::wstring> ChooseFolder(HWND owner, const std::wstring& title,
                                                   const std::wstring& start) = 0;
  // A file-open dialog with this title, starting in `startFolder`; the chosen
  // file's full path, nothing when cancelled.
  virtual std::optional<std::wstring> ChooseFile(HWND owner, const std::wstring& title,
                                                 const std::wstring& startFolder) = 0;
  // A warning box: system-modal, in the foreground, caption "Mirrovantica".
  virtual void Warn(HWND owner, const std::wstring& text) = 0;
  virtual void Beep() = 0;
};

}  // namespace mv
