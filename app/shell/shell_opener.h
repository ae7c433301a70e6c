#pragma once
// Opening a file with the program the shell associates with it, or starting a
// program with parameters (shell operation "open", shown normally). The
// product goes through the shell (shell_opener_win.h); tests record.

#include <string>

namespace mv {

class ShellOpener {
 public:
  virtual ~ShellOpener() = default;
  // Starts `file` with `parameters` (may be empty). A file that cannot be
  // opened is reported by the shell itself; nothing is returned.
  virtual void Open(const std::wstring& file, const std::wstring& parameters) = 0;
};

}  // namespace mv
