/*
 * Tests the main window's text helpers and its report launch against fakes: digit grouping of
 * counts, the tray hint with a rounded percent, choosing the help PDF through an injected
 * existence check, and opening a job's last report. OpenLastReport reads from an in-memory
 * registry and starts programs through a recording opener, so the test can check afterwards
 * exactly which viewer calls were made.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/jobs/job_name.h"
#include "app/shell/help_file.h"
#include "app/shell/report_opener.h"
#include "common/thousand_kb.h"
#include "app/shell/tray_texts.h"
#include "tests/support/memory_registry.h"
#include "tests/support/recording_shell_opener.h"

namespace mv::test {
namespace {

TEST(SetThousandKB, GroupsDigitsInThreesAndNeverShowsZero) {
  // The expected results show a dot between groups of three and a leading minus kept outside the
  // grouping. "0" is raised to "1", and empty or non-digit input comes back unchanged.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"0", L"1"},           {L"1", L"1"},
      {L"999", L"999"},       {L"1000", L"1.000"},
      {L"1234567", L"1.234.567"}, {L"12345678901", L"12.345.678.901"},
      {L"100000", L"100.000"}, {L"-1234", L"-1.234"},
      {L"", L""},             {L"12a4", L"12a4"},
      {L"-", L"-"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(SetThousandKB(value), expected) << value;
}

TEST(TrayRunHint, JobNameAndRoundedPercentInParentheses) {
  struct Case {
    int position;
    int maximum;
    const wchar_t* expected;
  };
  // The percent is rounded, not cut off: 2/3 is 66.7 and shows 67, and 1/200 is 0.5 and shows 1. A
  // zero maximum yields 0% instead of dividing by zero.
  const Case cases[] = {
      {42, 100, L"Backup (42%)"}, {1, 3, L"Backup (33%)"},  {2, 3, L"Backup (67%)"},
      {1, 200, L"Backup (1%)"},   {100, 100, L"Backup (100%)"}, {0, 0, L"Backup (0%)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrayRunHint(L"Backup", c.position, c.maximum), c.expected) << c.position << "/" << c.maximum;
  }
}

TEST(HelpFilePath, TheLanguagesFileElseEnglish) {
  const std::wstring folder = L"C:\\Programs\\Mirrovantica\\";
  std::set<std::wstring> existing = {folder + L"deutsch.pdf", folder + L"english.pdf"};
  const auto exists = [&existing](const std::wstring& path) { return existing.count(path) > 0; };
  EXPECT_EQ(HelpFilePath(folder, L"deutsch", exists), folder + L"deutsch.pdf");
  EXPECT_EQ(HelpFilePath(folder, L"francais", exists), folder + L"english.pdf");
  EXPECT_EQ(HelpFilePath(folder, L"", exists), folder + L"english.pdf");
  existing.clear();
  EXPECT_EQ(HelpFilePath(folder, L"deutsch", exists), folder + L"english.pdf") << "the shell reports the missing file";
}

TEST(OpenLastReport, StartsTheViewerWithTheJobsLastReportOnly) {
  MemoryRegistry reg;
  const std::wstring folder = L"C:\\Programs\\Mirrovantica\\";
  reg.WriteText(JobKeyPath(*JobName::Make(L"Fotos")), L"LastReport", L"C:\\Reports\\Fotos 1.srf");
  // Writing only Direction creates the Neu job key without a LastReport value, so the second call
  // meets a key that exists but has nothing to open.
  reg.WriteDword(JobKeyPath(*JobName::Make(L"Neu")), L"Direction", 0);
  RecordingShellOpener opener;

  EXPECT_TRUE(OpenLastReport(reg, opener, folder, L"Fotos"));
  EXPECT_FALSE(OpenLastReport(reg, opener, folder, L"Neu")) << "no LastReport";
  EXPECT_FALSE(OpenLastReport(reg, opener, folder, L"Missing")) << "no job key";
  EXPECT_FALSE(OpenLastReport(reg, opener, folder, L"")) << "no job ran";
  EXPECT_FALSE(OpenLastReport(reg, opener, folder, L"..\\Fotos")) << "a name that is no single key";

  // Only the Fotos call reached the opener, so none of the refused cases started anything.
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0].first, folder + L"report.exe");
  EXPECT_EQ(opener.opened[0].second, L"\"C:\\Reports\\Fotos 1.srf\"") << "one parameter despite the blank";
}

}  // namespace
}  // namespace mv::test
