#include "app/report/report_step_win.h"

#include <windows.h>

#include "app/fs/folder_create_win.h"
#include "app/jobs/job_file_stem.h"
#include "app/report/report_display.h"
#include "app/report/report_file.h"
#include "app/report/report_files_win.h"
#include "app/report/report_summary.h"
#include "common/path_text.h"

namespace mv {
namespace {

constexpr std::uint32_t kViewerStartWaitMs = 300;

// Keeps a copy in the reports folder; false when any part of that fails.
bool KeepReportCopy(const ReportStepInput& input, const std::vector<std::wstring>& report,
                    const TProgramOptions& options, const LangStrings& strings, FileWorkProgress& progress,
                    const ReportStepCallbacks& callbacks) {
  TSyncError err;
  const std::wstring folder = WithTrailingBackslash(options.ReportsDir);
  if (!CreateFolderWithParents(folder, err)) return false;
  const std::wstring path = folder + StoredReportFileName(input.facts.jobName, input.facts.startTime);
  if (!WriteLinesReplacing(path, report, TextFileEncoding::Utf8WithBom, err)) return false;
  callbacks.storeLastReport(path);
  if (options.ReportsCount > 0) ManageReports(folder, options.ReportsCount, progress, strings);
  return true;
}

// Starts the viewer and gives it time to come up. False only when a viewer
// that is there could not be started; a missing one goes to the log.
bool OpenViewer(FileWorkProgress& progress, const ReportStepCallbacks& callbacks) {
  const ViewerStart start = callbacks.startViewer();
  if (start == ViewerStart::Missing) {
    callbacks.logViewerMissing();
    return true;
  }
  progress.PumpNow();
  progress.Time().SleepMs(kViewerStartWaitMs);
  return start == ViewerStart::Started;
}

// The data-folder files stand for the latest run: when the new text cannot be
// written, the previous run's file is removed rather than shown as this run's.
bool ReplaceOrRemove(const std::wstring& path, const std::vector<std::wstring>& lines, TextFileEncoding encoding) {
  TSyncError err;
  if (WriteLinesReplacing(path, lines, encoding, err)) return true;
  DeleteFileW(path.c_str());
  return false;
}

}  // namespace

void WriteRunReport(const ReportStepInput& input, const TProgramOptions& options, const LangStrings& strings,
                    NumberFormat& numbers, RunRecord& record, FileWorkProgress& progress,
                    const ReportStepCallbacks& callbacks) {
  const SummaryDetail detail = options.DetailedReport ? SummaryDetail::WithFileLines : SummaryDetail::CountsOnly;
  record.MailReport = ComposeSummary(input.facts, record, detail, strings, numbers);
  progress.Pump();
  // A failure to write the summary file is not told; the mail still has the summary.
  ReplaceOrRemove(input.appDataDir + SummaryFileName(input.facts.jobName), record.MailReport, TextFileEncoding::Ansi);

  std::vector<std::wstring> report = ReportHeaderLines(input.facts, input.version, strings, numbers);
  report.insert(report.end(), record.ErrorFiles.begin(), record.ErrorFiles.end());
  bool shownOrSaved =
      ReplaceOrRemove(input.appDataDir + kLatestReportFileName, report, TextFileEncoding::Utf8WithBom);
  const bool viewerWanted = ShouldShowReport(input.displaySetting, record.WarningsEx, input.facts.cancelled);
  if (viewerWanted) shownOrSaved = OpenViewer(progress, callbacks) && shownOrSaved;
  if (!shownOrSaved && ShouldTellReportFailure(viewerWanted, options.PreventErrors)) {
    callbacks.showWarning(Msg::ReportNotSavedOrShown);
  }
  if (options.SaveReports && !KeepReportCopy(input, report, options, strings, progress, callbacks) &&
      !options.PreventErrors) {
    callbacks.showWarning(Msg::ReportNotStored);
  }
  record.ErrorFiles.clear();
}

}  // namespace mv
