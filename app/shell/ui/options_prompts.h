#pragma once
// What the options page asks of the user outside its own controls: folders,
// a report file, the confirmation of a page change and error messages. The
// program shows the platform's dialogs (Win32OptionsPrompts); tests answer
// from a script.

#include <windows.h>

#include <optional>
#include <string>

namespace mv {

class OptionsPrompts {
 public:
  virtual ~OptionsPrompts() = default;
  // A folder dialog starting in `start` when that folder exists; the chosen
  // folder, nothing when cancelled.
  virtual std::optional<std::wstring> ChooseFolder(HWND owner, const std::wstring& start) = 0;
  // The open dialog "Report laden" for report files ("*.srf"), starting in
  // `startFolder` when it is not empty; the chosen file, nothing when cancelled.
  virtual std::optional<std::wstring> ChooseReportFile(HWND owner, const std::wstring& startFolder) = 0;
  // "Menüwechsel bestätigen": true when the user agrees to leave the page.
  virtual bool ConfirmPageChange(HWND owner) = 0;
  // An error message with an OK button.
  virtual void ShowError(HWND owner, const std::wstring& text) = 0;
};

}  // namespace mv
