/*
 * Tests the writer side of the stored report. ReportHeaderLines builds the fixed header.
 * InsertCopyEntry and InsertDeletionEntry push entries onto the front of a deque whose tail
 * already holds the separator and warnings, and ReportEntriesLatestFirst reads entries back from
 * such a list. ReportVersionTag, DataVolumeText and StoredReportFileName format single values.
 * Numbers use a fixed formatter with "." for thousands and "," for decimals, so expected texts
 * stay stable.
 */
#include <gtest/gtest.h>

#include <deque>

#include "app/report/report_file.h"
#include "common/number_format.h"
#include "tests/support/report_fixture.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

using Lines = std::vector<std::wstring>;

class ReportFile : public ::testing::Test {
 protected:
  // The fixture's localized strings supply the unit texts such as "MB" and "GB".
  LangStrings strings_ = ReportTestStrings();
  FixedSeparatorNumberFormat numbers_{L".", L","};
};

// The header starts with the version tag, then end time and both folders. The counters follow in
// the order readers expect rather than field order: Dir2 before Dir1, and Dir1DelFiles before
// Dir2DelFiles. Then come the duration in milliseconds, start time, the two direction flags, job
// name and data volume.
TEST_F(ReportFile, HeaderHasEighteenLinesInTheReadersOrder) {
  const Lines expected{
      L"[v6.1]",
      L"12.12.2026 15:36:05",  // end time
      L"C:\\Daten\\",
      L"E:\\Sicherung\\",
      L"120",  // Dir2Files
      L"7",    // Dir1Files
      L"5",    // Dir2SyncFiles
      L"2",    // Dir1SyncFiles
      L"4",    // Dir2SucceededFiles
      L"1",    // Dir1SucceededFiles
      L"3",    // Dir1DelFiles
      L"6",    // Dir2DelFiles
      L"115000",
      L"12.12.2026 15:34:10",  // start time
      L"0",                    // DirUp
      L"-1",                   // DirDown
      L"Daily",
      L"12,50 MB",
  };
  EXPECT_EQ(ReportHeaderLines(SampleRunFacts(), {6, 1}, strings_, numbers_), expected);
}

TEST_F(ReportFile, CountersPrintWithoutSeparatorsAndTheDirectionsAsMinusOneOrZero) {
  RunReportFacts facts = SampleRunFacts();
  facts.counters.Dir2Files = 1234567;
  facts.dirUp = true;
  facts.dirDown = false;
  facts.startTickMs = 5000;
  facts.endTickMs = 2000;  // a tick that went backwards is no negative duration
  const Lines header = ReportHeaderLines(facts, {6, 1}, strings_, numbers_);
  ASSERT_EQ(header.size(), kReportHeaderLineCount);
  EXPECT_EQ(header[4], L"1234567");
  EXPECT_EQ(header[12], L"0");
  EXPECT_EQ(header[14], L"-1");
  EXPECT_EQ(header[15], L"0");
}

// Each insert goes to the front, so the deletion inserted last comes first. A copy entry has three
// lines: the target path, its stamp, and the previous stamp, which kNoPreviousStamp writes as "-".
// A deletion entry has two lines, with the path prefixed by "DEL:". The separator and the warnings
// stay behind all entries.
TEST(ReportEntries, AreInsertedLatestFirstInTheirLineLayout) {
  std::deque<std::wstring> reportList{kReportSeparator, L"Warnung \"C:\\a.txt\""};
  InsertCopyEntry(reportList, L"E:\\Sicherung\\neu.txt", L"01.12.2026 10:00", kNoPreviousStamp);
  InsertDeletionEntry(reportList, L"E:\\Sicherung\\alt.txt", L"02.11.2026 09:15");
  const std::deque<std::wstring> expected{L"DEL:E:\\Sicherung\\alt.txt", L"02.11.2026 09:15", L"E:\\Sicherung\\neu.txt",
                       L"01.12.2026 10:00", L"-", L"---", L"Warnung \"C:\\a.txt\""};
  EXPECT_EQ(reportList, expected);
}

struct EntriesCase {
  const char* name;
  std::deque<std::wstring> reportList;
  std::vector<ReportEntry> expected;
};

class ReportEntriesWalk : public ::testing::TestWithParam<EntriesCase> {};

// The entry kind follows from the lines. A "DEL:" prefix makes a two-line deletion with an empty
// previous stamp. A third line of "-" marks a new file, and any other third line marks an updated
// file with that previous stamp.
TEST_P(ReportEntriesWalk, ReadsEntriesUpToTheSeparator) {
  EXPECT_EQ(ReportEntriesLatestFirst(GetParam().reportList), GetParam().expected);
}

// The walk stops at the first separator, even in the middle of an entry, or at the end of the
// list, and drops the incomplete entry in both cases. Every "DEL:" occurrence is removed from a
// deletion path, not only the leading one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportEntriesWalk,
    ::testing::Values(
        EntriesCase{"NothingCopied", {L"---", L"warning"}, {}},
        EntriesCase{"AllKinds",
                    {L"DEL:D:\\x", L"t", L"D:\\upd", L"a", L"b", L"D:\\new", L"a", L"-", L"---", L"D:\\w", L"t", L"-"},
                    {{ReportEntryKind::Deletion, L"D:\\x", L"t", L""},
                     {ReportEntryKind::UpdatedFile, L"D:\\upd", L"a", L"b"},
                     {ReportEntryKind::NewFile, L"D:\\new", L"a", L"-"}}},
        // Warning lines after the separator look like entries but are not.
        EntriesCase{"StopsAtTheSeparator", {L"---", L"D:\\a", L"t", L"-"}, {}},
        EntriesCase{"EntryRunningIntoTheSeparator", {L"D:\\a", L"t", L"-", L"D:\\b", L"t", L"---"},
                    {{ReportEntryKind::NewFile, L"D:\\a", L"t", L"-"}}},
        EntriesCase{"ListEndingInsideAnEntry", {L"DEL:D:\\a", L"t", L"D:\\b", L"t"},
                    {{ReportEntryKind::Deletion, L"D:\\a", L"t", L""}}},
        EntriesCase{"EveryDeletionMarkIsRemoved", {L"DEL:D:\\DEL:x", L"t", L"---"},
                    {{ReportEntryKind::Deletion, L"D:\\x", L"t", L""}}},
        EntriesCase{"EmptyList", {}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReportVersionTag, IsWrittenWithSingleDigitsAndNeverBelowTheDataVolumeLayout) {
  const struct {
    ProgramVersion version;
    const wchar_t* tag;
  } cases[] = {
      {{6, 1}, L"[v6.1]"}, {{5, 2}, L"[v5.2]"}, {{9, 9}, L"[v9.9]"},
      // Readers skip the data-volume line for 5.1 and below; the layout has it.
      {{5, 1}, L"[v5.2]"}, {{2, 0}, L"[v5.2]"}, {{0, 0}, L"[v5.2]"},
      // Readers take characters 3 and 5: two-digit numbers would shift them.
      {{12, 3}, L"[v9.3]"}, {{7, 15}, L"[v7.9]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReportVersionTag(c.version), c.tag) << c.version.major << "." << c.version.minor;
  }
}

// Up to 1000 MiB (1048576 bytes each), the text stays in MB. One byte more switches to GB at 1024
// MiB per GB, so 1000 MiB plus one byte shows 0,98 GB. Values keep two decimals and grouped
// thousands: 5 TiB shows 5.120,00 GB.
TEST_F(ReportFile, DataVolumeSwitchesToGigabytesAboveOneThousandMegabytes) {
  constexpr std::uint64_t kMB = 1048576;
  const struct {
    std::uint64_t bytes;
    const wchar_t* text;
  } cases[] = {
      {0, L"0,00 MB"},
      {kMB / 2, L"0,50 MB"},
      {1000 * kMB, L"1.000,00 MB"},
      {1000 * kMB + 1, L"0,98 GB"},
      {1001 * kMB, L"0,98 GB"},
      {1536 * kMB, L"1,50 GB"},
      {5ull * 1024 * 1024 * kMB, L"5.120,00 GB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataVolumeText(c.bytes, strings_, numbers_), c.text) << c.bytes;
  }
}

// The name is the job name, the start time to the minute with seconds dropped, and ".srf". A slash
// in the job name becomes an underscore, while dots and non-ASCII letters stay.
TEST(ReportFileNames, StoredReportIsNamedByJobAndStartMinute) {
  EXPECT_EQ(StoredReportFileName(L"Daily", At(2026, 12, 12, 15, 34, 59)), L"Daily 2026-12-12 15-34.srf");
  EXPECT_EQ(StoredReportFileName(L"Büro", At(2027, 1, 5, 7, 3)), L"Büro 2027-01-05 07-03.srf");
  EXPECT_EQ(StoredReportFileName(L"../x", At(2027, 1, 5, 7, 3)), L".._x 2027-01-05 07-03.srf");
}

}  // namespace
}  // namespace mv::test
