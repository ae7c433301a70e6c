#pragma once
// The files a run's report step writes: the report (UTF-8 with byte-order
// mark), the summary and the log (the system's ANSI code page), all with
// CR LF after every line, and the store of kept reports.

#include <string>
#include <vector>

#include "app/fs/file_work_progress.h"
#include "app/report/report_log.h"
#include "app/report/report_retention.h"
#include "common/language.h"
#include "common/sync_error.h"
#include "common/handles_win.h"

namespace mv {

enum class TextFileEncoding { Utf8WithBom, Ansi };

inline constexpr wchar_t kLogFileName[] = L"mirrovantica.log";
inline constexpr wchar_t kLatestReportFileName[] = L"report.txt";

// Writes the lines to a temporary file in the target's folder and then puts it
// in place of `path`, so a failure leaves an existing file as it was. False
// with `err` filled when writing or replacing fails; the temporary file is
// removed then.
bool WriteLinesReplacing(const std::wstring& path, const std::vector<std::wstring>& lines, TextFileEncoding encoding,
                         TSyncError& err);

// The log file, appended to in the ANSI code page.
class AppendedLogFile final : public LogFile {
 public:
  explicit AppendedLogFile(std::wstring path) : path_(std::move(path)) {}
  bool Open() override;
  void Write(const std::wstring& line) override;
  void Close() override;

 private:
  std::wstring path_;
  UniqueFileHandle file_;
};

// The "*.srf" files (not folders) in the reports folder, with their local
// last-modification time in DOS form; `progress` processes messages by the 75 ms
// rule while listing.
std::vector<StoredReport> ListStoredReports(const std::wstring& reportsDir, FileWorkProgress& progress);

// Keeps only the newest `reportsCount` stored reports: shows Str238 while it
// looks and Str237 when it deletes. Files that cannot be deleted stay.
void ManageReports(const std::wstring& reportsDir, int reportsCount, FileWorkProgress& progress, const LangStrings& strings);

}  // namespace mv
