#pragma once
// A WarningsPrinter that records each print job and answers as told.

#include <string>
#include <vector>

#include "app/report/warnings_printer.h"

namespace mv::test {

class RecordingWarningsPrinter : public WarningsPrinter {
 public:
  struct Job {
    std::wstring title;
    std::vector<std::wstring> lines;
  };
  bool Print(const std::wstring& title, const std::vector<std::wstring>& lines) override {
    jobs.push_back({title, lines});
    return succeeds;
  }
  std::vector<Job> jobs;
  bool succeeds = true;
};

}  // namespace mv::test
