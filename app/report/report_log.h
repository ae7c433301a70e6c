#pragma once
// The program-wide log: every run appends a start and an end entry, composed
// from message texts, when the program option "Logfile" is on.

#include <string>
#include <vector>

#include "app/report/report_facts.h"
#include "common/language.h"
#include "common/number_format.h"

namespace mv {

// Where log lines go: the product appends to "mirrovantica.log" in the data
// folder (report_files_win.h).
class LogFile {
 public:
  virtual ~LogFile() = default;
  // Opens for appending, creating the file when missing; false when that fails.
  virtual bool Open() = 0;
  // Appends the line and a line break; errors are swallowed.
  virtual void Write(const std::wstring& line) = 0;
  // Errors are swallowed.
  virtual void Close() = 0;
};

enum class Logging { Off, On };

// The log calls of a run. With logging off nothing touches the file.
class RunLog {
 public:
  RunLog(Logging logging, LogFile& file) : logging_(logging), file_(file) {}

  // False only when logging is on and the file cannot be opened.
  bool OpenLogInfo();
  void WriteLogInfo(const std::wstring& info);
  void CloseLogInfo();

  // Opens, writes the lines and closes; the entry is skipped when opening fails.
  void WriteEntry(const std::vector<std::wstring>& lines);

 private:
  Logging logging_;
  LogFile& file_;
};

// `dateTimePattern` is the run's date-time format: the short date format and "hh:mm".
std::vector<std::wstring> LogStartEntry(const std::wstring& jobName, double startTime,
                                        const std::wstring& dateTimePattern, const LangStrings& strings);
// The end entry at `now`: the cancelled form, or the outcome with the copy
// count and the duration in minutes.
std::vector<std::wstring> LogEndEntry(const RunReportFacts& facts, double now, const std::wstring& dateTimePattern,
                                      const LangStrings& strings, NumberFormat& numbers);

}  // namespace mv
