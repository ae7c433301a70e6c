#pragma once
// A log file that records what a run asks of it, in order: "open",
// "write <line>", "close". Opening fails when the test says so. A test that
// only needs some log file uses it and reads nothing back.

#include <string>
#include <vector>

#include "app/report/report_log.h"

namespace mv::test {

class RecordingLogFile final : public LogFile {
 public:
  bool Open() override {
    calls.push_back(L"open");
    return openSucceeds;
  }
  void Write(const std::wstring& line) override {
    calls.push_back(L"write " + line);
    lines.push_back(line);
  }
  void Close() override { calls.push_back(L"close"); }

  bool openSucceeds = true;
  std::vector<std::wstring> calls;
  std::vector<std::wstring> lines;  // the written lines alone
};

}  // namespace mv::test
