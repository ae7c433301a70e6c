#pragma once
// Opening a file or a folder the way the shell opens it when the user
// double-clicks it (operation "open", shown normally). The viewer goes
// through the shell (path_opener_win.h); tests record.

#include <string>

namespace mv {

class PathOpener {
 public:
  virtual ~PathOpener() = default;
  // The shell reports a path it cannot open itself; nothing is returned.
  virtual void OpenPath(const std::wstring& path) = 0;
};

}  // namespace mv
