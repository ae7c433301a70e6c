#pragma once
// The end-of-run report step: completes the summary, writes "<job>.txt" and
// "report.txt" in the data folder, opens the viewer when the report display
// setting asks for it, keeps a ".srf" copy in the reports folder when reports
// are saved, and trims the kept reports. Failures never change the run's
// outcome; they are told to the user through `showWarning` only.

#include <cstdint>
#include <functional>
#include <string>

#include "app/fs/file_work_progress.h"
#include "app/report/report_facts.h"
#include "app/report/run_record.h"
#include "common/program_options.h"
#include "common/language.h"
#include "common/number_format.h"

namespace mv {

// How a start of the report viewer went.
enum class ViewerStart { Started, Missing, Failed };

struct ReportStepCallbacks {
  // Starts the report viewer without parameters, so it shows "report.txt".
  // Missing when the program folder holds no viewer; Failed when it is there
  // but cannot be started.
  std::function<ViewerStart()> startViewer;
  // Shows message text n in a system-modal warning box titled "Mirrovantica".
  std::function<void(Msg message)> showWarning;
  // Records in the program's log that there is no viewer to start. A setup
  // without the viewer would otherwise stop every run at a box.
  std::function<void()> logViewerMissing;
  // Stores the kept report's full path as the job's "LastReport"; failures are ignored.
  std::function<void(const std::wstring& path)> storeLastReport;
};

struct ReportStepInput {
  RunReportFacts facts;
  ProgramVersion version;
  ReportDisplay displaySetting = ReportDisplay::Always;  // ReportDisplaySetting of the job
  std::wstring appDataDir;          // with trailing backslash
};

// Runs the step on the run's lists in `record`: afterwards MailReport holds
// the complete summary (the mail sends it) and ErrorFiles is empty.
void WriteRunReport(const ReportStepInput& input, const TProgramOptions& options, const LangStrings& strings,
                    NumberFormat& numbers, RunRecord& record, FileWorkProgress& progress,
                    const ReportStepCallbacks& callbacks);

}  // namespace mv
