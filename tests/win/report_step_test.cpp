/*
 * Drives WriteRunReport, the step that ends a run, in a fresh data folder and checks what it
 * leaves behind: report.txt, the kept copy in the reports folder, the summary file, the mail lines
 * in RunState, and whether the viewer is started and warnings are given. Prepare fills the
 * ReportStepInput, options and RunState with sample facts and two report entries, and Run passes
 * callbacks that only record what they are asked to do. Prepare must come before Run, and the
 * table tests call it again for each case so that earlier cases leave nothing behind.
 */
#include <gtest/gtest.h>
#include <windows.h>


#include "app/fs/folder_create_win.h"
#include "app/report/report_file.h"
#include "app/report/report_files_win.h"
#include "app/report/report_step_win.h"
#include "app/report/report_summary.h"
#include "app/run/run_progress.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/test_clock.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

using Lines = std::vector<std::wstring>;

// One run's report step in a fresh data folder, with recording callbacks.
class ReportStep : public ::testing::Test {
 protected:
  // Entries go in front of the separator already in ErrorFiles; the report lists the deletion
  // before the new copy even though it is inserted second.
  void Prepare(const std::wstring& name) {
    appData_ = MakeTestFolder(name);
    input_.facts = SampleRunFacts();
    input_.version = {6, 1};
    input_.appDataDir = appData_;
    options_.ReportsDir = appData_ + L"Reports\\2026";
    state_.ErrorFiles = {kReportSeparator};
    // kNoPreviousStamp shows up in the report as the '-' line after the new stamp.
    InsertCopyEntry(state_.ErrorFiles, L"E:\\Sicherung\\neu.txt", L"01.12.2026 10:00", kNoPreviousStamp);
    InsertDeletionEntry(state_.ErrorFiles, L"E:\\Sicherung\\alt.txt", L"02.11.2026 09:15");
  }

  // startViewer counts its calls and returns viewerStart_, so a test picks a started, failed or
  // missing viewer; warnings are stored as their numeric message ids.
  void Run() {
    ReportStepCallbacks callbacks{
        .startViewer =
            [this] {
              ++viewerStarts_;
              return viewerStart_;
            },
        .showWarning = [this](Msg message) { warnings_.push_back(static_cast<int>(message)); },
        .logViewerMissing = [this] { ++viewerMissingLogged_; },
        .storeLastReport = [this](const std::wstring& path) { lastReport_ = path; },
    };
    WriteRunReport(input_, options_, strings_, numbers_, state_, pump_, callbacks);
  }

  std::wstring appData_;
  ReportStepInput input_;
  TProgramOptions options_;
  LangStrings strings_ = ReportTestStrings();
  // Fixed separators make the data volume read 12,50 MB whatever the machine's locale.
  FixedSeparatorNumberFormat numbers_{L".", L","};
  ScriptedRunView view_;
  TestClock clock_;
  RunState state_;
  // Declared after view_, clock_ and state_ because members are built in declaration order and
  // pump_ takes references to them.
  RunProgress pump_{view_, clock_, state_};
  int viewerStarts_ = 0;
  ViewerStart viewerStart_ = ViewerStart::Started;
  int viewerMissingLogged_ = 0;
  std::vector<int> warnings_;
  std::wstring lastReport_;
};

TEST_F(ReportStep, WritesReportSummaryAndTheKeptCopy) {
  Prepare(L"report-step");
  options_.SaveReports = true;
  options_.DetailedReport = true;
  input_.displaySetting = ReportDisplay::Never;
  Run();

  const std::string report = ReadFileBytes(appData_ + L"report.txt");
  // The report opens with the byte order mark, the version tag built from input_.version and the
  // end time.
  const std::string opening = "\xEF\xBB\xBF[v6.1]\r\n12.12.2026 15:36:05\r\n";
  EXPECT_EQ(report.substr(0, opening.size()), opening);
  EXPECT_NE(report.find("\r\nDaily\r\n12,50 MB\r\nDEL:E:\\Sicherung\\alt.txt\r\n02.11.2026 09:15\r\n"
                        "E:\\Sicherung\\neu.txt\r\n01.12.2026 10:00\r\n-\r\n---\r\n"),
            std::string::npos);
  EXPECT_EQ(report.size() - report.rfind("---\r\n"), 5u);  // nothing after the separator

  // The kept copy is named after the job with a date and a time to the minute, and holds exactly
  // the bytes of report.txt.
  const std::wstring kept = appData_ + L"Reports\\2026\\Daily 2026-12-12 15-34.srf";
  EXPECT_EQ(ReadFileBytes(kept), report);
  EXPECT_EQ(lastReport_, kept);

  // The mail report is the title lines plus one line for each of the two entries, the deletion
  // last.
  EXPECT_EQ(state_.MailReport.size(), kSummaryTitleLineCount + 2);
  EXPECT_EQ(state_.MailReport.back(), L"Gelöscht: E:\\Sicherung\\alt.txt");
  const std::string summary = ReadFileBytes(appData_ + L"Daily.txt");
  // The summary file opens with a frame line of 45 asterisks.
  const std::string frame = std::string(45, '*') + "\r\n";
  EXPECT_EQ(summary.substr(0, frame.size()), frame);
  // The step uses up ErrorFiles and leaves it empty.
  EXPECT_TRUE(state_.ErrorFiles.empty());
  EXPECT_EQ(viewerStarts_, 0);
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(ReportStep, WithoutSavedReportsNoCopyIsKept) {
  Prepare(L"report-step-nosave");
  Run();
  EXPECT_TRUE(PathExists(appData_ + L"report.txt"));
  // Without SaveReports the reports folder is not even created.
  EXPECT_FALSE(PathExists(options_.ReportsDir));
  EXPECT_TRUE(lastReport_.empty());
}

TEST_F(ReportStep, ViewerOpensByTheDisplaySetting) {
  const struct {
    std::int32_t setting;
    bool cancelled;
    int starts;
  } cases[] = {{0, false, 1}, {1, false, 0}, {1, true, 1}, {2, false, 0}, {2, true, 1}, {3, true, 0}};
  for (const auto& c : cases) {
    Prepare(L"report-step-viewer");
    viewerStarts_ = 0;
    input_.displaySetting = CodeFromStored<ReportDisplay>(c.setting);
    input_.facts.cancelled = c.cancelled;
    const std::uint64_t tickBefore = clock_.TickMs();
    Run();
    EXPECT_EQ(viewerStarts_, c.starts) << c.setting << " " << c.cancelled;
    // The viewer gets 300 ms to start before the run goes on.
    EXPECT_EQ(clock_.TickMs() - tickBefore, c.starts ? 300u : 0u) << c.setting;
  }
}

TEST_F(ReportStep, FailuresAreToldByTheRulesOfTheErrorOption) {
  const struct {
    const char* name;
    ViewerStart viewer;
    bool blockReportsFolder;
    bool preventErrors;
    std::vector<int> warnings;
    // In the case with both failures the viewer's warning comes before the reports folder's.
    int viewerMissingLogged;
  } cases[] = {
      {"viewer fails", ViewerStart::Failed, false, true, {187}, 0},   // wanted viewer: told despite PreventErrors
      {"viewer missing", ViewerStart::Missing, false, false, {}, 1},  // logged, no box to wait at
      {"reports folder blocked", ViewerStart::Started, true, false, {188}, 0},
      {"reports folder blocked, errors suppressed", ViewerStart::Started, true, true, {}, 0},
      {"both", ViewerStart::Failed, true, false, {187, 188}, 0},
      {"viewer missing, reports folder blocked", ViewerStart::Missing, true, false, {188}, 1},
  };
  for (const auto& c : cases) {
    Prepare(L"report-step-fail");
    warnings_.clear();
    viewerMissingLogged_ = 0;
    input_.displaySetting = ReportDisplay::Always;
    viewerStart_ = c.viewer;
    options_.SaveReports = true;
    options_.PreventErrors = c.preventErrors;
    // A plain file where the reports folder should be stops the kept copy, while report.txt is
    // still written.
    if (c.blockReportsFolder) {
      TSyncError err;
      ASSERT_TRUE(CreateFolderWithParents(appData_ + L"Reports", err));
      ASSERT_TRUE(WriteLinesReplacing(options_.ReportsDir, {L"x"}, TextFileEncoding::Ansi, err));
    }
    Run();
    EXPECT_EQ(warnings_, c.warnings) << c.name;
    EXPECT_EQ(viewerMissingLogged_, c.viewerMissingLogged) << c.name;
    EXPECT_TRUE(PathExists(appData_ + L"report.txt")) << c.name;
  }
}

TEST_F(ReportStep, AReportThatCannotBeWrittenLeavesNoStaleReport) {
  Prepare(L"report-step-stale");
  TSyncError err;
  ASSERT_TRUE(WriteLinesReplacing(appData_ + L"report.txt", {L"vorheriger Lauf"}, TextFileEncoding::Utf8WithBom, err));
  // A folder where the temporary file would go makes this run's write fail.
  const std::wstring tempName = appData_ + L"report.txt." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  ASSERT_TRUE(CreateDirectoryW(tempName.c_str(), nullptr));
  input_.displaySetting = ReportDisplay::Never;
  Run();
  EXPECT_FALSE(PathExists(appData_ + L"report.txt"));  // the viewer must not show the previous run as this one
  EXPECT_EQ(warnings_, std::vector<int>{187});         // PreventErrors is off
}

}  // namespace
}  // namespace mv::test
