/*
 * Tests the report reader, which turns stored report bytes back into a ReadReport. ReadReportBytes
 * accepts UTF-8 with a byte-order mark or UTF-16 in either byte order and passes the text on to
 * ReadReportText. That function reads the version tag, the base header, then run facts and data
 * volume only when the version has them, then entries up to the separator and warnings after it.
 * Damaged input leaves complete false but keeps the fields read before the damage.
 * ReportVersionNumber, SucceededPercent and FailedFilesOfWarning are also checked on their own.
 */
#include <gtest/gtest.h>

#include <deque>

#include "app/report/report_file.h"
#include "app/report/report_reader.h"
#include "common/number_format.h"
#include "common/utf8_codec.h"
#include "tests/support/report_fixture.h"
#include "tests/support/report_lines.h"
#include "tests/support/utf16_bytes.h"

namespace mv::test {
namespace {

using Lines = std::vector<std::wstring>;

// Taking the first list by value lets chained calls build each layout without touching the shared
// constants.
Lines Concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// End time, folders and the eight counters in file order, as every version has them.
const Lines kBaseHeader{L"12.12.2026 15:36:05", L"C:\\Daten\\", L"E:\\Sicherung\\", L"120", L"7", L"5", L"2",
                        L"4",                   L"1",          L"3",              L"6"};
// The run facts are the duration in milliseconds, the start time, both direction flags (0 for
// false, -1 for true) and the job name. The cases below give them to version 5.1 and later.
const Lines kRunFacts{L"115000", L"12.12.2026 15:34:10", L"0", L"-1", L"Daily"};
// The body holds a deletion, a new-file entry, the separator, and one warning that quotes two
// files.
const Lines kBody{L"DEL:E:\\Sicherung\\alt.txt", L"02.11.2026 09:15", L"E:\\Sicherung\\neu.txt", L"01.12.2026 10:00",
                  L"-", L"---", L"Kopieren fehlgeschlagen: \"C:\\Daten\\neu.txt\" nach \"E:\\Sicherung\\neu.txt\""};

const std::vector<ReportEntry> kBodyEntries{
    {ReportEntryKind::Deletion, L"E:\\Sicherung\\alt.txt", L"02.11.2026 09:15", L""},
    {ReportEntryKind::NewFile, L"E:\\Sicherung\\neu.txt", L"01.12.2026 10:00", L"-"},
};

void ExpectBaseHeader(const ReadReport& report) {
  EXPECT_EQ(report.endTime, L"12.12.2026 15:36:05");
  EXPECT_EQ(report.folder1, L"C:\\Daten\\");
  EXPECT_EQ(report.folder2, L"E:\\Sicherung\\");
  const RunCounters& c = report.counters;
  // The eight counters are compared as one vector, so a field read into the wrong counter shows as
  // a single mismatch.
  EXPECT_EQ((std::vector<double>{c.Dir2Files, c.Dir1Files, c.Dir2SyncFiles, c.Dir1SyncFiles, c.Dir2SucceededFiles,
                                 c.Dir1SucceededFiles, c.Dir1DelFiles, c.Dir2DelFiles}),
            (std::vector<double>{120, 7, 5, 2, 4, 1, 3, 6}));
}

// failedFiles holds the quoted paths taken from the warning lines.
void ExpectBody(const ReadReport& report) {
  EXPECT_EQ(report.entries, kBodyEntries);
  EXPECT_EQ(report.warnings, Lines{kBody.back()});
  EXPECT_EQ(report.failedFiles, (Lines{L"C:\\Daten\\neu.txt", L"E:\\Sicherung\\neu.txt"}));
}

struct VersionCase {
  const char* name;
  Lines lines;
  std::wstring tag;
  bool hasRunFacts;
  std::optional<std::wstring> dataVolume;
};

class ReportReaderVersions : public ::testing::TestWithParam<VersionCase> {};

// Versions without run facts must leave every one of those optional fields empty.
TEST_P(ReportReaderVersions, ReadTheLinesTheirVersionHas) {
  const VersionCase& c = GetParam();
  const ReadReport report = ReadReportText(CrLfLines(c.lines));
  EXPECT_TRUE(report.complete);
  EXPECT_EQ(report.versionTag, c.tag);
  ExpectBaseHeader(report);
  if (c.hasRunFacts) {
    EXPECT_EQ(report.duration, (ReportDuration{1, 55}));
    EXPECT_EQ(report.startTime, L"12.12.2026 15:34:10");
    EXPECT_EQ(report.dirUp, false);
    EXPECT_EQ(report.dirDown, true);
    EXPECT_EQ(report.jobName, L"Daily");
  } else {
    EXPECT_FALSE(report.duration || report.startTime || report.dirUp || report.dirDown || report.jobName);
  }
  EXPECT_EQ(report.dataVolume, c.dataVolume);
  ExpectBody(report);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportReaderVersions,
    ::testing::Values(
        // The body's first entry would be taken for run facts if the layout were misread.
        VersionCase{"NoVersionLine", Concat(kBaseHeader, kBody), L"[v2.0]", false, std::nullopt},
        VersionCase{"Version20Tag", Concat(Concat({L"[v2.0]"}, kBaseHeader), kBody), L"[v2.0]", false, std::nullopt},
        VersionCase{"Version51", Concat(Concat(Concat({L"[v5.1]"}, kBaseHeader), kRunFacts), kBody), L"[v5.1]", true,
                    std::nullopt},
        VersionCase{"Version52",
                    Concat(Concat(Concat(Concat({L"[v5.2]"}, kBaseHeader), kRunFacts), {L"12,50 MB"}), kBody),
                    L"[v5.2]", true, L"12,50 MB"},
        VersionCase{"TagInsideTheLine",
                    Concat(Concat(Concat(Concat({L"[v6.1] "}, kBaseHeader), kRunFacts), {L"1,00 GB"}), kBody),
                    L"[v6.1] ", true, L"1,00 GB"}),
    [](const auto& param) { return std::string(param.param.name); });

// A report as the run writes it: the writer's header, entries inserted during
// the run, UTF-8 with a byte-order mark and CR LF after every line.
TEST(ReportReader, ReadsTheReportOurRunWrites) {
  const LangStrings strings = ReportTestStrings();
  FixedSeparatorNumberFormat numbers(L".", L",");
  // As during a run, the list starts with the separator and a warning, and inserts put entries
  // before them.
  std::deque<std::wstring> reportList{kReportSeparator, L"Datei \"C:\\Daten\\gesperrt.doc\" ist gesperrt"};
  // Giving a previous stamp makes this an updated-file entry rather than a new one.
  InsertCopyEntry(reportList, L"E:\\Sicherung\\alt.txt", L"01.12.2026 10:00", L"30.11.2026 08:00");
  InsertDeletionEntry(reportList, L"E:\\Sicherung\\weg.txt", L"02.11.2026 09:15");
  Lines lines = ReportHeaderLines(SampleRunFacts(), ProgramVersion{6, 1}, strings, numbers);
  lines.insert(lines.end(), reportList.begin(), reportList.end());

  // Utf8ReportBytes adds the byte-order mark and CR LF, as the run writes them.
  const ReadReport report = ReadReportBytes(Utf8ReportBytes(lines));

  EXPECT_TRUE(report.complete);
  EXPECT_EQ(report.versionTag, L"[v6.1]");
  ExpectBaseHeader(report);
  EXPECT_EQ(report.duration, (ReportDuration{1, 55}));
  EXPECT_EQ(report.dirUp, false);
  EXPECT_EQ(report.dirDown, true);
  EXPECT_EQ(report.jobName, L"Daily");
  EXPECT_EQ(report.dataVolume, L"12,50 MB");
  const std::vector<ReportEntry> entries{
      {ReportEntryKind::Deletion, L"E:\\Sicherung\\weg.txt", L"02.11.2026 09:15", L""},
      {ReportEntryKind::UpdatedFile, L"E:\\Sicherung\\alt.txt", L"01.12.2026 10:00", L"30.11.2026 08:00"},
  };
  EXPECT_EQ(report.entries, entries);
  EXPECT_EQ(report.failedFiles, Lines{L"C:\\Daten\\gesperrt.doc"});
}

struct DamageCase {
  const char* name;
  Lines lines;
  bool complete;
  std::size_t entryCount;
  std::size_t warningCount;
};

class ReportReaderDamage : public ::testing::TestWithParam<DamageCase> {};

// Damage inside the header leaves complete false with no entries or warnings. A good header
// followed by a short or cut body keeps complete true and counts only whole entries.
TEST_P(ReportReaderDamage, KeepsWhatWasReadAndNeverRunsOn) {
  const DamageCase& c = GetParam();
  const ReadReport report = ReadReportText(CrLfLines(c.lines));
  EXPECT_EQ(report.complete, c.complete);
  EXPECT_EQ(report.entries.size(), c.entryCount);
  EXPECT_EQ(report.warnings.size(), c.warningCount);
}

const Lines kV61Header = Concat(Concat(Concat({L"[v6.1]"}, kBaseHeader), kRunFacts), {L"12,50 MB"});

// The cases cover: a counter that is not a number; a flag that is neither boolean text nor a
// number; and a tag without digits, each of which stops reading before the body. A body that ends
// without a separator keeps the one whole entry. An entry cut off by the separator is dropped,
// while the warning after it is still read.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportReaderDamage,
    ::testing::Values(
        DamageCase{"Empty", {}, false, 0, 0},
        DamageCase{"EndsInTheCounters", {L"[v6.1]", L"12.12.2026", L"C:\\", L"D:\\", L"1", L"2"}, false, 0, 0},
        DamageCase{"CounterNotANumber", Concat(Concat({L"[v6.1]", L"e", L"C:\\", L"D:\\", L"x1"}, kRunFacts), kBody),
                   false, 0, 0},
        DamageCase{"FlagNotABoolean",
                   Concat({L"[v6.1]", L"e", L"C:\\", L"D:\\", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"100",
                           L"s", L"vielleicht", L"0", L"Job", L"1 MB"},
                          kBody),
                   false, 0, 0},
        DamageCase{"TagWithoutDigits", Concat(Concat({L"[vX.Y]"}, kBaseHeader), kRunFacts), false, 0, 0},
        DamageCase{"EndsBeforeTheSeparator", Concat(kV61Header, {L"D:\\a", L"t", L"-", L"D:\\b", L"t"}), true, 1, 0},
        DamageCase{"EntryCutOffBySeparator", Concat(kV61Header, {L"D:\\a", L"t", L"---", L"w"}), true, 0, 1},
        DamageCase{"NoEntriesNoWarnings", Concat(kV61Header, {L"---"}), true, 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// Reading stops at the first counter that does not parse, but the folders and the counter before
// it stay filled.
TEST(ReportReader, KeepsTheHeaderReadBeforeAMalformedLine) {
  const ReadReport report = ReadReportText(CrLfLines({L"[v6.1]", L"e", L"C:\\", L"D:\\", L"10", L"zehn"}));
  EXPECT_FALSE(report.complete);
  EXPECT_EQ(report.folder2, L"D:\\");
  EXPECT_EQ(report.counters.Dir2Files, 10);
}

// A tag with no readable number still gets run facts read, but no data volume. The report is then
// marked incomplete before any entry.
TEST(ReportReader, ATagWithoutVersionNumberStillShowsTheRunFacts) {
  const ReadReport report = ReadReportText(CrLfLines(Concat(Concat(Concat({L"[vX.Y]"}, kBaseHeader), kRunFacts), kBody)));
  EXPECT_FALSE(report.complete);
  EXPECT_EQ(report.jobName, L"Daily");
  EXPECT_EQ(report.duration, (ReportDuration{1, 55}));
  EXPECT_EQ(report.dataVolume, std::nullopt);
  EXPECT_TRUE(report.entries.empty());
}

// An invalid UTF-8 sequence after the byte-order mark rejects the whole text, so even the end time
// stays empty.
TEST(ReportReader, RejectsBytesThatAreNotUtf8) {
  const ReadReport report = ReadReportBytes("\xEF\xBB\xBF[v6.1]\r\n\xC3(\r\n");
  EXPECT_FALSE(report.complete);
  EXPECT_TRUE(report.endTime.empty());
}

// Folder 1 with letters outside ASCII, one of them outside the 16-bit range.
const Lines kUnicodeHeader = Concat(Concat({L"[v5.1]", L"12.12.2026 15:36:05", L"C:\\\u00DCbung \U0001F4C1\\"},
                                           Lines(kBaseHeader.begin() + 2, kBaseHeader.end())),
                                    kRunFacts);

// UTF-16 in either byte order must decode surrogate pairs into the same wide string that UTF-8
// yields.
TEST(ReportReaderEncodings, Utf16WithItsByteOrderMarkReadsLikeUtf8) {
  const std::wstring text = CrLfLines(Concat(kUnicodeHeader, kBody));
  const ReadReport fromUtf8 = ReadReportBytes(ToUtf8(text));
  ASSERT_TRUE(fromUtf8.complete);
  EXPECT_EQ(fromUtf8.folder1, L"C:\\\u00DCbung \U0001F4C1\\");
  for (ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
    const ReadReport report = ReadReportBytes(Utf16Bytes(text, order));
    EXPECT_TRUE(report.complete);
    EXPECT_EQ(report.folder1, fromUtf8.folder1);
    EXPECT_EQ(report.folder2, L"E:\\Sicherung\\");
    EXPECT_EQ(report.jobName, L"Daily");
    ExpectBody(report);
  }
}

// Any malformed UTF-16, whether an odd byte count or an unpaired surrogate at any position, gives
// an empty report. Its version tag falls back to kOldestReportVersionTag.
TEST(ReportReaderEncodings, BrokenUtf16GivesAnEmptyIncompleteReport) {
  const std::string good = Utf16Bytes(CrLfLines(Concat(kUnicodeHeader, kBody)), ByteOrder::LittleEndian);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"OddByteCount", good + "\n"},
      {"LoneHighSurrogate", Utf16Bytes(L"[v5.1]\r\n", ByteOrder::LittleEndian) + std::string("\x3D\xD8\x41\x00", 4)},
      {"LoneLowSurrogate", Utf16Bytes(L"[v5.1]\r\n", ByteOrder::BigEndian) + std::string("\xDC\x01", 2)},
      {"HighSurrogateAtTheEnd", Utf16Bytes(L"[v5.1]\r\n", ByteOrder::BigEndian) + std::string("\xD8\x3D", 2)},
  };
  for (const auto& c : cases) {
    const ReadReport report = ReadReportBytes(c.bytes);
    EXPECT_FALSE(report.complete) << c.name;
    EXPECT_EQ(report.versionTag, kOldestReportVersionTag) << c.name;
    EXPECT_TRUE(report.endTime.empty()) << c.name;
  }
}

// Flags accept "True" and "false" regardless of case, and numbers where any nonzero value is true.
// Other text leaves the flag empty.
TEST(ReportReaderValues, FlagsAcceptBooleanTextsAndNumbers) {
  const struct {
    const wchar_t* up;
    std::optional<bool> expected;
  } cases[] = {{L"True", true}, {L"false", false}, {L"-1", true}, {L"0", false}, {L"2", true}, {L"ja", std::nullopt}};
  for (const auto& c : cases) {
    Lines lines = Concat({L"[v5.1]"}, kBaseHeader);
    lines.insert(lines.end(), {L"1000", L"s", c.up, L"0", L"Job"});
    EXPECT_EQ(ReadReportText(CrLfLines(lines)).dirUp, c.expected) << c.up;
  }
}

// The milliseconds accept either "," or "." as the decimal mark and are rounded to a whole
// millisecond before being split, with seconds truncated. 1999,6 rounds to 2000, giving 0 min 2 s;
// 1999.4 rounds to 1999, giving 0 min 1 s.
TEST(ReportReaderValues, DurationIsRoundedToWholeMillisecondsAndSplit) {
  const struct {
    const wchar_t* ms;
    ReportDuration expected;
  } cases[] = {
      {L"125500", {2, 5}}, {L"59999", {0, 59}}, {L"60000", {1, 0}}, {L"7200000", {120, 0}}, {L"1999,6", {0, 2}},
      {L"1999.4", {0, 1}},
  };
  for (const auto& c : cases) {
    Lines lines = Concat({L"[v5.1]"}, kBaseHeader);
    lines.insert(lines.end(), {c.ms, L"s", L"0", L"0", L"Job"});
    EXPECT_EQ(ReadReportText(CrLfLines(lines)).duration, c.expected) << c.ms;
  }
}

// The tag must start with "[v"; the digits at index 2 and 4 form the number. A tag that is too
// short, or that has text before "[v", gives nullopt.
TEST(ReportReaderValues, VersionNumberIsTheThirdAndFifthCharacter) {
  EXPECT_EQ(ReportVersionNumber(L"[v5.2]"), 52);
  EXPECT_EQ(ReportVersionNumber(L"[v2.0]"), 20);
  EXPECT_EQ(ReportVersionNumber(L"[v5"), std::nullopt);
  EXPECT_EQ(ReportVersionNumber(L"x[v5.2]"), std::nullopt);
}

// Nothing to update gives nullopt instead of a division by zero.
TEST(ReportReaderValues, PercentOnlyWhenSomethingWasToUpdate) {
  EXPECT_EQ(SucceededPercent(4, 5), 80.0);
  EXPECT_EQ(SucceededPercent(0, 0), std::nullopt);
}

// Only the first two usable quoted texts count. A quoted text ending in a backslash, as a folder
// does, is skipped, as is an empty one, and an unclosed quote yields nothing.
TEST(ReportReaderValues, WarningsNameTheirFirstTwoQuotedFiles) {
  const struct {
    const wchar_t* line;
    Lines expected;
  } cases[] = {
      {L"kein Pfad", {}},
      {L"\"C:\\a.txt\" fehlt", {L"C:\\a.txt"}},
      {L"\"C:\\a\" nach \"D:\\b\" und \"E:\\c\"", {L"C:\\a", L"D:\\b"}},
      {L"Ordner \"C:\\Daten\\\" fehlt", {}},
      {L"\"\" und \"D:\\b\"", {L"D:\\b"}},
      {L"nur \"C:\\offen", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(FailedFilesOfWarning(c.line), c.expected) << c.line;
}

}  // namespace
}  // namespace mv::test
