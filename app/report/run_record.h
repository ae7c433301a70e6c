#pragma once
// The run's record: its report entries, its summary lines (also the mail
// text) and whether it had warnings.

#include <deque>
#include <string>
#include <vector>

namespace mv {

struct RunRecord {
  bool WarningsEx = false;
  // The run's report list and summary list.
  // Report entries go in at the front, latest first: a deque keeps that cheap.
  std::deque<std::wstring> ErrorFiles;
  std::vector<std::wstring> MailReport;

  // A warning goes into both lists and marks the run as having warnings.
  void RecordWarning(const std::wstring& line) {
    ErrorFiles.push_back(line);
    MailReport.push_back(line);
    WarningsEx = true;
  }
};

}  // namespace mv
