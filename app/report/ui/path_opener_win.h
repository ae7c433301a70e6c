#pragma once
#include "app/report/ui/path_opener.h"

namespace mv {

// Opens through ShellExecuteW with the operation "open", shown normally.
class ShellPathOpener final : public PathOpener {
 public:
  void OpenPath(const std::wstring& path) override;
};

}  // namespace mv
