/*
 * Opens reports in the viewer next to the program: either the job's stored last report or a given
 * file path, quoted as a single parameter.
 */
#include "app/shell/report_opener.h"

#include "app/jobs/job_name.h"
#include "common/reg_values.h"

namespace mv {

namespace {
constexpr wchar_t kLastReportValue[] = L"LastReport";
}

bool OpenLastReport(Registry& reg, ShellOpener& shell, const std::wstring& programFolder, const std::wstring& job) {
  const std::optional<JobName> name = JobName::FromKeyName(job);
  // A name FromKeyName rejects ends here without touching the registry.
  if (!name) return false;
  const std::wstring key = JobKeyPath(*name);
  // An unknown job returns false before any value is read.
  if (!reg.KeyExists(key)) return false;
  const std::optional<std::wstring> report = RegValues(reg, key).Text(kLastReportValue);
  // A job key without a "LastReport" text opens nothing.
  if (!report) return false;
  OpenReportFile(shell, programFolder, *report);
  return true;
}

void OpenReportFile(ShellOpener& shell, const std::wstring& programFolder, const std::wstring& reportPath) {
  // Quoted, so that a path with blanks reaches the viewer as one parameter.
  shell.Open(programFolder + kReportViewerFile, L"\"" + reportPath + L"\"");
}

}  // namespace mv
