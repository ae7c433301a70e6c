/*
 * Checks the plain-text summary of a run. SummaryTitleLines builds a fixed block of 31 lines from
 * the run facts. ComposeSummary appends the recorded warning line to it. With WithFileLines it
 * also adds one line per new, updated or deleted file, in the order the entries were inserted. The
 * parameterised cases share one sample run and differ only in detail level and in the WarningsEx
 * flag. That flag decides whether two blank lines separate the warnings from the file lines.
 */
#include <gtest/gtest.h>

#include <deque>

#include "app/report/report_file.h"
#include "app/report/report_summary.h"
#include "common/number_format.h"
#include "tests/support/report_fixture.h"

namespace mv::test {
namespace {

using Lines = std::vector<std::wstring>;

// These are the expected title lines for SampleRunFacts: a 45-character frame, the job name and
// times, counts for each folder, and the copied amount with German separators.
const Lines kTitleLines{
    L"*********************************************",
    L"*                                           *",
    L"*   KORVEX SOFTWARE - MIRROVANTICA REPORT   *",
    L"*                                           *",
    L"*********************************************",
    L"",
    L"",
    L"Auftrag: Daily",
    L"Gestartet: 12.12.2026 15:34:10",
    L"Beendet: 12.12.2026 15:36:05",
    L"",
    L"",
    L"C:\\Daten\\",
    L"",
    L"Verglichene Dateien: 7",
    L"Gelöschte Dateien: 3",
    L"Zu aktualisierende Dateien: 2",
    L"Erfolgreich aktualisiert: 1",
    L"",
    L"",
    L"E:\\Sicherung\\",
    L"",
    L"Verglichene Dateien: 120",
    L"Gelöschte Dateien: 6",
    L"Zu aktualisierende Dateien: 5",
    L"Erfolgreich aktualisiert: 4",
    L"",
    L"",
    L"Kopierte Datenmenge: 12,50 MB",
    L"",
    L"",
};

// A run that copied a new file, updated one, deleted one (in that order) and
// recorded one warning.
std::deque<std::wstring> SampleReportList() {
  // The deque starts with the separator and the warning line, and the Insert helpers add the file
  // entries after them; the expected file lines keep this call order.
  std::deque<std::wstring> reportList{kReportSeparator, L"Fehler bei \"C:\\Daten\\gesperrt.txt\""};
  // kNoPreviousStamp makes the summary write the file as Neu, while a real previous stamp, as in
  // the next call, gives Aktualisiert.
  InsertCopyEntry(reportList, L"E:\\Sicherung\\neu.txt", L"01.12.2026 10:00", kNoPreviousStamp);
  InsertCopyEntry(reportList, L"E:\\Sicherung\\geändert.txt", L"03.12.2026 11:00", L"01.10.2026 08:00");
  InsertDeletionEntry(reportList, L"E:\\Sicherung\\alt.txt", L"02.11.2026 09:15");
  return reportList;
}

struct SummaryCase {
  const char* name;
  SummaryDetail detail;
  bool warningsEx;
  // These are the lines expected after the 31 title lines.
  Lines afterTitle;
};

class Summary : public ::testing::TestWithParam<SummaryCase> {
 protected:
  LangStrings strings_ = ReportTestStrings();
  FixedSeparatorNumberFormat numbers_{L".", L","};
};

TEST_P(Summary, IsTitleRecordedLinesAndFileLinesInExecutionOrder) {
  RunRecord state;
  // With file lines on, WarningsEx adds two blank lines between the warning and the file lines;
  // with counts only it makes no difference.
  state.WarningsEx = GetParam().warningsEx;
  state.MailReport = {L"Fehler bei \"C:\\Daten\\gesperrt.txt\""};
  state.ErrorFiles = SampleReportList();
  Lines expected = kTitleLines;
  expected.insert(expected.end(), GetParam().afterTitle.begin(), GetParam().afterTitle.end());
  EXPECT_EQ(ComposeSummary(SampleRunFacts(), state, GetParam().detail, strings_, numbers_), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Summary,
    ::testing::Values(
        SummaryCase{"CountsOnly", SummaryDetail::CountsOnly, true, {L"Fehler bei \"C:\\Daten\\gesperrt.txt\""}},
        SummaryCase{"DetailedWithWarnings",
                    SummaryDetail::WithFileLines,
                    true,
                    {L"Fehler bei \"C:\\Daten\\gesperrt.txt\"", L"", L"", L"Neu: E:\\Sicherung\\neu.txt",
                     L"Aktualisiert: E:\\Sicherung\\geändert.txt", L"Gelöscht: E:\\Sicherung\\alt.txt"}},
        SummaryCase{"DetailedWithoutWarnings",
                    SummaryDetail::WithFileLines,
                    false,
                    {L"Fehler bei \"C:\\Daten\\gesperrt.txt\"", L"Neu: E:\\Sicherung\\neu.txt",
                     L"Aktualisiert: E:\\Sicherung\\geändert.txt", L"Gelöscht: E:\\Sicherung\\alt.txt"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SummaryTitle, HasThirtyOneLinesWithTheFrameFortyFiveWide) {
  LangStrings strings = ReportTestStrings();
  FixedSeparatorNumberFormat numbers{L".", L","};
  RunReportFacts facts = SampleRunFacts();
  // 2048 times 1048576 bytes is exactly 2 GiB, so the amount moves up to the GB unit and prints as
  // 2,00 with the comma from the number format.
  facts.transferredBytes = 2048ull * 1048576;
  const Lines title = SummaryTitleLines(facts, strings, numbers);
  ASSERT_EQ(title.size(), kSummaryTitleLineCount);
  for (int line : {0, 1, 2, 3, 4}) {
    EXPECT_EQ(title[line].size(), 45u) << line;
  }
  // Index 28 is the copied-amount line: five frame lines, the job block and both folder blocks
  // with their blanks come before it.
  EXPECT_EQ(title[28], L"Kopierte Datenmenge: 2,00 GB");
}

}  // namespace
}  // namespace mv::test
