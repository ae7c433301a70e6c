#pragma once
// The file dialogs of the configuration's backup and restore. The product
// shows the system's dialogs (ui/config_file_dialogs_win.h); tests answer
// with prepared paths.

#include <optional>
#include <string>

namespace mv {

class ConfigFileDialogs {
 public:
  virtual ~ConfigFileDialogs() = default;
  // The file the backup is written to; nothing when the user cancels.
  virtual std::optional<std::wstring> ChooseBackupFile() = 0;
  // The backup file to restore; nothing when the user cancels.
  virtual std::optional<std::wstring> ChooseRestoreFile() = 0;
};

}  // namespace mv
