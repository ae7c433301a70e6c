/*
 * Tests the run log. LogStartEntry and LogEndEntry build the text lines of one entry from run
 * facts, a time and a date pattern. RunLog writes an entry through a log file interface; here that
 * is a RecordingLogFile, which lists each call it receives as text, so the open, write and close
 * sequence can be checked.
 */
#include <gtest/gtest.h>

#include "app/report/report_log.h"
#include "common/number_format.h"
#include "tests/support/recording_log_file.h"
#include "tests/support/report_fixture.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

using Lines = std::vector<std::wstring>;

// The pattern leaves day and month unpadded and stops at minutes, so seconds in the times passed
// in are dropped.
const std::wstring kRunPattern = L"d.M.yyyy hh:mm";
// Every end entry finishes with this 73-dash rule, which separates runs in the log.
const std::wstring kRule(73, L'-');

TEST(LogEntries, StartEntryNamesTimeJobAndStatus) {
  const Lines expected{L"Zeitpunkt: 12.12.2026 15:34", L"Auftrag: Daily", L"Status: Synchronisation gestartet"};
  EXPECT_EQ(LogStartEntry(L"Daily", At(2026, 12, 12, 15, 34, 10), kRunPattern, ReportTestStrings()), expected);
}

// The duration is given in minutes with two decimals: 125500 ms is 2.0917 minutes, printed "2,09".
// Unlike the report header, the copy count here uses the thousands separator.
TEST(LogEntries, EndEntryOfAFinishedRunHasCopiesAndMinutesWithSeparators) {
  FixedSeparatorNumberFormat numbers{L".", L","};
  RunReportFacts facts = SampleRunFacts();
  facts.copyCount = 1234;
  facts.startTickMs = 0;
  facts.endTickMs = 125500;
  const Lines expected{L"Beendet: 5.1.2027 08:09",
                       L"Ergebnis: Synchronisation abgeschlossen",
                       L"Statistik:",
                       L"  Kopiervorgänge: 1.234",
                       L"  Dauer: 2,09 Min.",
                       kRule};
  EXPECT_EQ(LogEndEntry(facts, At(2027, 1, 5, 8, 9), kRunPattern, ReportTestStrings(), numbers), expected);
}

// A cancelled run gets the cancel result line and the rule, but no statistics block.
TEST(LogEntries, EndEntryOfACancelledRunHasNoStatistics) {
  FixedSeparatorNumberFormat numbers{L".", L","};
  RunReportFacts facts = SampleRunFacts();
  facts.cancelled = true;
  const Lines expected{L"Beendet: 12.12.2026 15:36", L"Ergebnis: Synchronisation abgebrochen", kRule};
  EXPECT_EQ(LogEndEntry(facts, At(2026, 12, 12, 15, 36), kRunPattern, ReportTestStrings(), numbers), expected);
}

// With logging off, no call reaches the file. When opening fails, the writes and the close for
// that entry are skipped.
TEST(RunLogCalls, FollowTheLoggingOptionAndTheOpenResult) {
  const struct {
    const char* name;
    Logging logging;
    bool openSucceeds;
    Lines calls;
  } cases[] = {
      {"off: the file is never touched", Logging::Off, true, {}},
      {"on", Logging::On, true, {L"open", L"write a", L"write b", L"close"}},
      {"on, open fails: the entry is skipped", Logging::On, false, {L"open"}},
  };
  for (const auto& c : cases) {
    RecordingLogFile file;
    file.openSucceeds = c.openSucceeds;
    RunLog log(c.logging, file);
    log.WriteEntry({L"a", L"b"});
    EXPECT_EQ(file.calls, c.calls) << c.name;
  }
}

// OpenLogInfo returns true when logging is off, so false comes only from a failed open with
// logging on.
TEST(RunLogCalls, OpenReportsFailureOnlyWhenLoggingIsOn) {
  RecordingLogFile file;
  file.openSucceeds = false;
  EXPECT_TRUE(RunLog(Logging::Off, file).OpenLogInfo());
  EXPECT_FALSE(RunLog(Logging::On, file).OpenLogInfo());
}

}  // namespace
}  // namespace mv::test
