#pragma once
// The system's save and open dialogs for registry exports, owned by the
// main window.

#include <windows.h>

#include <functional>
#include <utility>

#include "app/shell/config_file_dialogs.h"

namespace mv {

class Win32ConfigFileDialogs final : public ConfigFileDialogs {
 public:
  // `owner` gives the dialogs' owner window when they open.
  explicit Win32ConfigFileDialogs(std::function<HWND()> owner) : owner_(std::move(owner)) {}

  // "Registry-Export speichern", proposing "mirrovantica.reg".
  std::optional<std::wstring> ChooseBackupFile() override;
  // "Registry-Export laden".
  std::optional<std::wstring> ChooseRestoreFile() override;

 private:
  std::function<HWND()> owner_;
};

}  // namespace mv
