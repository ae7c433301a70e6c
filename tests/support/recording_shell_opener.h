#pragma once
// A ShellOpener that records what it was asked to open.

#include <string>
#include <utility>
#include <vector>

#include "app/shell/shell_opener.h"

namespace mv::test {

class RecordingShellOpener : public ShellOpener {
 public:
  void Open(const std::wstring& file, const std::wstring& parameters) override { opened.push_back({file, parameters}); }
  std::vector<std::pair<std::wstring, std::wstring>> opened;
};

}  // namespace mv::test
