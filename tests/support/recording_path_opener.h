#pragma once
// A PathOpener that records what it was asked to open.

#include <string>
#include <vector>

#include "app/report/ui/path_opener.h"

namespace mv::test {

class RecordingPathOpener : public PathOpener {
 public:
  void OpenPath(const std::wstring& path) override { opened.push_back(path); }
  std::vector<std::wstring> opened;
};

}  // namespace mv::test
