/*
 * Checks the report text-file helpers on a real file system: the encodings, CRLF line ends and
 * replace-in-place behaviour of WriteLinesReplacing, the run log that writes only when logging is
 * on, ManageReports trimming kept reports by last-write time, and the locale-driven number and
 * date formats. Each test makes its own folder with MakeTestFolder and reads results back as raw
 * bytes or as a folder listing, so the expectations are byte-exact. Tests whose expected bytes
 * depend on the ANSI code page skip themselves unless that page is 1252.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "app/report/report_files_win.h"
#include "app/run/run_date_format_win.h"
#include "app/run/run_progress.h"
#include "common/date_format.h"
#include "common/number_format_win.h"
#include "tests/support/file_bytes_win.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scripted_run_view.h"
#include "tests/support/test_clock.h"
#include "tests/support/wine_win.h"

namespace mv::test {
namespace {

using Lines = std::vector<std::wstring>;

// Sets only the last-write time of an existing file, at noon on the given day of a fixed month, so
// ManageReports sees a chosen age order; creation and access times are left alone by passing null
// for them. The ASSERTs inside return early from this helper only, and the calling test goes on.
void SetLastWrite(const std::wstring& path, int dayOfMonth) {
  SYSTEMTIME st{};
  st.wYear = 2026;
  st.wMonth = 11;
  st.wDay = static_cast<WORD>(dayOfMonth);
  st.wHour = 12;
  FILETIME ft{};
  ASSERT_TRUE(SystemTimeToFileTime(&st, &ft));
  // FILE_WRITE_ATTRIBUTES is the access SetFileTime needs to change the time stamps.
  HANDLE h = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &ft));
  CloseHandle(h);
}

TEST(ReportTextFiles, ReportIsUtf8WithByteOrderMarkAndCrLfAfterEveryLine) {
  const std::wstring folder = MakeTestFolder(L"report-utf8");
  const std::wstring path = folder + L"report.txt";
  TSyncError err;
  // The empty last line still gets its own CRLF, so the file ends with two line breaks in a row.
  ASSERT_TRUE(WriteLinesReplacing(path, {L"[v6.1]", L"C:\\Bücher\\Größe ß", L""}, TextFileEncoding::Utf8WithBom, err));
  // The expected bytes are split into adjacent literals because a hex escape would otherwise take
  // the following hex-digit letters, such as the c of cher or the e after it, into the escape.
  EXPECT_EQ(ReadFileBytes(path), "\xEF\xBB\xBF[v6.1]\r\nC:\\B\xC3\xBC" "cher\\Gr\xC3\xB6\xC3\x9F" "e \xC3\x9F\r\n\r\n");
  // Written again: replaced, not appended, and no temporary file is left.
  ASSERT_TRUE(WriteLinesReplacing(path, {L"---"}, TextFileEncoding::Utf8WithBom, err));
  EXPECT_EQ(ReadFileBytes(path), "\xEF\xBB\xBF---\r\n");
  // Only report.txt is listed, so whatever was written on the way to replacing the file is gone
  // again.
  EXPECT_EQ(FolderNames(folder), Lines{L"report.txt"});
}

TEST(ReportTextFiles, SummaryIsInTheAnsiCodePageWithoutByteOrderMark) {
  if (GetACP() != 1252) GTEST_SKIP() << "the expected bytes are those of code page 1252";
  const std::wstring path = MakeTestFolder(L"report-ansi") + L"Daily.txt";
  TSyncError err;
  ASSERT_TRUE(WriteLinesReplacing(path, {L"Gelöscht: Ä", L"*"}, TextFileEncoding::Ansi, err));
  // Each character becomes one byte in code page 1252, and no byte order mark comes before the
  // text.
  EXPECT_EQ(ReadFileBytes(path), "Gel\xF6scht: \xC4\r\n*\r\n");
}

TEST(ReportTextFiles, AFailedReplaceKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const std::wstring folder = MakeTestFolder(L"report-locked");
  const std::wstring path = folder + L"report.txt";
  TSyncError err;
  // Seeds the old content that must survive the failed replace below.
  ASSERT_TRUE(WriteLinesReplacing(path, {L"alt"}, TextFileEncoding::Utf8WithBom, err));
  {
    // Share mode 0 refuses every other open of the file while this handle is held, so the final
    // replace onto it fails.
    HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(WriteLinesReplacing(path, {L"neu"}, TextFileEncoding::Utf8WithBom, err));
    CloseHandle(held);
  }
  // err names the call that failed: the new content could be written, and only the MoveFileEx
  // replace was refused.
  EXPECT_EQ(err.Api, L"MoveFileEx");
  EXPECT_EQ(ReadFileBytes(path), "\xEF\xBB\xBF" "alt\r\n");
  EXPECT_EQ(FolderNames(folder), Lines{L"report.txt"});

  // With a missing parent folder the very first create fails, and err also carries the Windows
  // error code.
  EXPECT_FALSE(WriteLinesReplacing(folder + L"fehlt\\report.txt", {L"x"}, TextFileEncoding::Utf8WithBom, err));
  EXPECT_EQ(err.Api, L"CreateFile");
  EXPECT_EQ(err.Code, static_cast<std::uint32_t>(ERROR_PATH_NOT_FOUND));
}

TEST(RunLogFile, AppendsLinesAndCreatesTheFileOnFirstUse) {
  if (GetACP() != 1252) GTEST_SKIP() << "the expected bytes are those of code page 1252";
  const std::wstring path = MakeTestFolder(L"report-log") + kLogFileName;
  AppendedLogFile file(path);
  // The file does not exist before the first entry, so the first WriteEntry must create it.
  RunLog log(Logging::On, file);
  log.WriteEntry({L"Zeitpunkt: 1.2.2026 10:00", L"Status: gestartet"});
  log.WriteEntry({L"  Kopiervorgänge: 3"});
  // Both entries land in one file in call order, in the ANSI code page, each line ending in CRLF
  // and no extra line between entries.
  EXPECT_EQ(ReadFileBytes(path), "Zeitpunkt: 1.2.2026 10:00\r\nStatus: gestartet\r\n  Kopiervorg\xE4nge: 3\r\n");
}

TEST(RunLogFile, WithLoggingOffNoFileIsCreated) {
  const std::wstring path = MakeTestFolder(L"report-log-off") + kLogFileName;
  AppendedLogFile file(path);
  RunLog log(Logging::Off, file);
  log.WriteEntry({L"x"});
  // With logging off the entry is dropped before the file is touched, so not even an empty file
  // appears.
  EXPECT_FALSE(PathExists(path));
}

TEST(KeptReports, ManageReportsDeletesTheOldestBeyondTheLimit) {
  const std::wstring folder = MakeTestFolder(L"report-keep");
  TSyncError err;
  // Name order differs from age order: "Job 06" is the oldest, then "Job 03".
  const int dayOfNovember[] = {5, 11, 2, 8, 12, 1, 9, 3, 10, 6, 4, 7};
  // Twelve reports named with zero-padded numbers; dayOfNovember[job - 1] sets each one's age.
  for (int job = 1; job <= 12; ++job) {
    const std::wstring path = folder + L"Job " + (job < 10 ? L"0" : L"") + std::to_wstring(job) + L".srf";
    ASSERT_TRUE(WriteLinesReplacing(path, {L"---"}, TextFileEncoding::Utf8WithBom, err));
    SetLastWrite(path, dayOfNovember[job - 1]);
  }
  // A folder with a report's extension and an older .txt file sit beside the reports; neither may
  // be counted or deleted.
  ASSERT_TRUE(CreateDirectoryW((folder + L"Ordner.srf").c_str(), nullptr));
  ASSERT_TRUE(WriteLinesReplacing(folder + L"alt.txt", {L"x"}, TextFileEncoding::Ansi, err));
  SetLastWrite(folder + L"alt.txt", 1);

  ScriptedRunView view;
  TestClock clock;
  RunState state;
  RunProgress pump(view, clock, state);
  // Keeping 10 of the 12 reports deletes the two oldest: day 1 is Job 06 and day 2 is Job 03.
  ManageReports(folder, 10, pump, ReportTestStrings());

  const Lines remaining = FolderNames(folder);
  EXPECT_EQ(remaining.size(), 12u);  // ten reports, the folder and the text file
  EXPECT_EQ(std::count(remaining.begin(), remaining.end(), L"Job 06.srf"), 0);
  EXPECT_EQ(std::count(remaining.begin(), remaining.end(), L"Job 03.srf"), 0);
  EXPECT_EQ(std::count(remaining.begin(), remaining.end(), L"Ordner.srf"), 1);
  // The view records both action texts in order: one for checking the kept reports, one before the
  // deletions.
  EXPECT_EQ(view.actionTexts,
            (Lines{L"Gespeicherte Reports werden geprüft...", L"Ältere Reports werden gelöscht..."}));
}

TEST(UserNumberFormat, GroupsEveryThreeDigitsInTheLocalesSeparators) {
  // Rounds to the requested decimals (.891 becomes .89); the separators come from the named
  // locale, not from the user's settings.
  EXPECT_EQ(FormatGroupedNumber(1234567.891, 2, L"en-US"), L"1,234,567.89");
  EXPECT_EQ(FormatGroupedNumber(1234567.891, 2, L"de-DE"), L"1.234.567,89");
  EXPECT_EQ(FormatGroupedNumber(1000, 0, L"de-DE"), L"1.000");
  // A value below 1 keeps its leading zero and is padded to the requested number of decimals.
  EXPECT_EQ(FormatGroupedNumber(0.5, 2, L"de-DE"), L"0,50");
}

TEST(RunDateTimePattern, IsTheLocalesShortDateWithHoursAndMinutes) {
  // With en-US, month and day stay unpadded while hours and minutes get two digits, and the 30
  // seconds are dropped.
  EXPECT_EQ(FormatDateTime(RunDateTimePattern(L"en-US"), At(2027, 1, 5, 8, 9, 30)), L"1/5/2027 08:09");
  const std::wstring user = RunDateTimePattern();
  // The user's own short date is not known in advance, so only the fixed time suffix of the
  // pattern is checked.
  EXPECT_EQ(user.substr(user.size() - 6), L" hh:mm");
}

}  // namespace
}  // namespace mv::test
