#pragma once
#include "app/shell/shell_opener.h"

namespace mv {

// Opens through ShellExecuteW (operation "open", shown normally); errors are
// shown by the shell.
class ShellExecuteOpener : public ShellOpener {
 public:
  void Open(const std::wstring& file, const std::wstring& parameters) override;
};

}  // namespace mv
