/*
 * Checks how program options are loaded from and saved to the program key of an in-memory
 * registry, and how stored values map to positions in the option lists. LoadProgOptions takes the
 * registry, a clock and the application-data folder that serves as the default report and update
 * folder. SaveProgOptions writes a TProgramOptions back, and DefaultProgramOptions gives the
 * values a fresh install reads. The fixture's Stored gives direct access to the raw values, so
 * tests can seed odd values before loading and inspect what saving wrote.
 */
#include <gtest/gtest.h>

#include "common/program_options.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

const std::wstring kAppData = L"C:\\users\\anna\\AppData\\Roaming\\KORVEX Software\\Mirrovantica\\";

class ProgramOptions : public ::testing::Test {
 protected:
  RegValues Stored() { return RegValues(reg_, kProgramKey); }
  MemoryRegistry reg_;
  // A fixed clock makes the day counts in the update-check test exact.
  TestClock clock_{{.date = At(2026, 12, 13, 9, 30)}};
};

TEST_F(ProgramOptions, AFreshInstallationGetsTheDocumentedDefaults) {
  // Nothing is stored yet, so every field comes from the defaults; loading also creates the
  // program key, as the last check shows.
  const TProgramOptions o = LoadProgOptions(reg_, clock_, kAppData);
  EXPECT_TRUE(o.Autostart);
  EXPECT_FALSE(o.StartMinimized);
  EXPECT_EQ(o.Priority, ProcessPriority::Normal);
  EXPECT_TRUE(o.AnimatedIcon);
  EXPECT_TRUE(o.Logfile);
  EXPECT_TRUE(o.Verification);
  EXPECT_EQ(o.VerificationMethod, VerificationMethod::Crc32);
  EXPECT_EQ(o.Buffersize, 1024);
  EXPECT_EQ(o.TimeDifference, 2000);
  EXPECT_TRUE(o.IgnoreSummerWinter);
  EXPECT_TRUE(o.FollowLinks);
  EXPECT_EQ(o.ReportsCount, 0);
  EXPECT_EQ(o.ReportsDir, kAppData);
  EXPECT_FALSE(o.SaveReports);
  EXPECT_TRUE(o.NotifyUpdates);
  EXPECT_TRUE(o.SaveUpdates);
  EXPECT_EQ(o.UpdatesDir, kAppData);
  EXPECT_FALSE(o.VSSEnabled);
  EXPECT_FALSE(o.HideHeader);
  EXPECT_FALSE(o.PreventErrors);
  EXPECT_FALSE(o.DetailedReport);
  EXPECT_EQ(o.ShowReport, ReportDisplay::Always);
  EXPECT_EQ(o.CopyWorkers, 4);
  EXPECT_TRUE(reg_.KeyExists(kProgramKey));
}

TEST_F(ProgramOptions, CopyWorkersAreReadHeldToOneToSixteenAndNeverWritten) {
  // Read values are clamped: 0 and -3 read as 1, and 17 and 1000 read as 16.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 1},  {2, 2},   {16, 16},  {0, 1},
                                                         {-3, 1}, {17, 16}, {1000, 16}};
  for (auto [stored, read] : cases) {
    ASSERT_TRUE(Stored().SetInt(L"CopyWorkers", stored));
    const TProgramOptions o = LoadProgOptions(reg_, clock_, kAppData);
    EXPECT_EQ(o.CopyWorkers, read) << stored;
    ASSERT_TRUE(SaveProgOptions(reg_, o));
    EXPECT_EQ(Stored().Int(L"CopyWorkers"), stored) << "saving leaves the stored value alone";
  }
  // A fresh registry shows that saving never creates the value either, even for a changed count of
  // 9.
  MemoryRegistry fresh;
  TProgramOptions o = DefaultProgramOptions(kAppData);
  o.CopyWorkers = 9;
  ASSERT_TRUE(SaveProgOptions(fresh, o));
  EXPECT_FALSE(RegValues(fresh, kProgramKey).Exists(L"CopyWorkers"));
}

TEST_F(ProgramOptions, SavedOptionsLoadBackAndShowReportIsNeverWritten) {
  TProgramOptions o = DefaultProgramOptions(kAppData);
  // Each flag is set opposite to its default, so a field that fails to round-trip shows up as a
  // difference.
  o.StartMinimized = o.PreventErrors = o.DetailedReport = o.SaveReports = o.VSSEnabled = o.HideHeader = true;
  o.Autostart = o.AnimatedIcon = o.Verification = o.Logfile = o.SaveUpdates = o.FollowLinks = false;
  o.IgnoreSummerWinter = false;
  o.Priority = ProcessPriority::Idle;
  o.Buffersize = 65536;
  o.TimeDifference = 0;
  o.VerificationMethod = VerificationMethod::Sha512;
  o.ReportsCount = 5000;
  o.ReportsDir = L"D:\\Reports";
  o.UpdatesDir = L"D:\\Setups";
  o.ShowReport = ReportDisplay::Never;
  ASSERT_TRUE(SaveProgOptions(reg_, o));

  EXPECT_FALSE(Stored().Exists(L"ShowReport"));
  // Saving appends a backslash to the updates folder, which is why the expected copy below carries
  // it.
  EXPECT_EQ(Stored().Text(L"UpdatesDir"), L"D:\\Setups\\");
  // Some stored names differ from the field names: Buffersize is stored as BufferSize and
  // NotifyUpdates as UpdNotify, which stays true here because it was left at its default.
  EXPECT_EQ(Stored().Int(L"BufferSize"), 65536);
  EXPECT_EQ(Stored().Bool(L"UpdNotify"), true);

  TProgramOptions expected = o;
  expected.UpdatesDir = L"D:\\Setups\\";
  // ShowReport comes back as its default because it was never written.
  expected.ShowReport = ReportDisplay::Always;
  EXPECT_EQ(LoadProgOptions(reg_, clock_, kAppData), expected);
}

TEST_F(ProgramOptions, LegacyReportCountsAreReadAsTheirNewValuesAndSavedSo) {
  // Old codes 1 to 6 map to 100, 200, 500, 1000, 2000 and 5000, while 0 and unknown codes such as
  // 7 and 10 pass through unchanged. Saving writes the mapped value, not the old code.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 100}, {2, 200}, {3, 500}, {4, 1000},
                                                         {5, 2000}, {6, 5000}, {0, 0}, {10, 10}, {7, 7}};
  for (auto [stored, read] : cases) {
    ASSERT_TRUE(Stored().SetInt(L"ReportsCount", stored));
    const TProgramOptions o = LoadProgOptions(reg_, clock_, kAppData);
    EXPECT_EQ(o.ReportsCount, read) << stored;
    ASSERT_TRUE(SaveProgOptions(reg_, o));
    EXPECT_EQ(Stored().Int(L"ReportsCount"), read);
  }
}

TEST_F(ProgramOptions, AnUpdateCheckSwitchedOffComesBackAfterNinetyDays) {
  struct Case {
    const char* what;
    std::optional<double> lastCheckDaysAgo;  // nothing: no "LastUpdateCheck"
    bool storeAsText;                        // a value that cannot be read as a date
    bool expectedOn;
  };
  // With the option stored as off, it comes back on when the last check was 91 or 90.5 days ago
  // but not 89. An unreadable or missing date leaves it off.
  const Case cases[] = {
      {"91 days ago", 91.0, false, true},
      {"90.5 days ago", 90.5, false, true},
      {"89 days ago", 89.0, false, false},
      {"unreadable", 200.0, true, false},
      {"never", std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryRegistry reg;
    const RegValues v(reg, kProgramKey);
    ASSERT_TRUE(v.SetBool(L"UpdNotify", false));
    if (c.lastCheckDaysAgo && c.storeAsText) {
      ASSERT_TRUE(v.SetText(L"LastUpdateCheck", L"gestern"));
    }
    if (c.lastCheckDaysAgo && !c.storeAsText) {
      ASSERT_TRUE(v.SetDate(L"LastUpdateCheck", clock_.Now() - *c.lastCheckDaysAgo));
    }

    EXPECT_EQ(LoadProgOptions(reg, clock_, kAppData).NotifyUpdates, c.expectedOn);
    EXPECT_EQ(v.Bool(L"UpdNotify"), false) << "the revived option is stored only at the next save";
    // Without a stored check date, loading writes the clock's current time as one.
    if (!c.lastCheckDaysAgo) {
      EXPECT_EQ(v.Date(L"LastUpdateCheck"), clock_.Now());
    }
  }
}

TEST(OptionLists, MapStoredValuesToListIndexesAndBack) {
  struct Case {
    std::span<const std::int32_t> list;
    std::int32_t stored;
    std::optional<int> index;
  };
  // Positions need not follow the stored numbers: the verification method stored as 1 sits at
  // index 3, after 2 and 3. Values missing from a list, such as 4, 1000 or 3, give no index.
  const Case cases[] = {
      {kVerificationMethodList, 0, 0}, {kVerificationMethodList, 2, 1}, {kVerificationMethodList, 3, 2},
      {kVerificationMethodList, 1, 3}, {kVerificationMethodList, 4, std::nullopt},
      {kBufferSizeList, 32, 0},        {kBufferSizeList, 65536, 11},    {kBufferSizeList, 1000, std::nullopt},
      {kReportsCountList, 0, 0},       {kReportsCountList, 5000, 9},    {kReportsCountList, 3, std::nullopt},
      {kPriorityList, 3, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListIndexOf(c.list, c.stored), c.index) << c.stored;
    if (c.index) {
      EXPECT_EQ(StoredValueAt(c.list, *c.index), c.stored);
    }
  }
  // Indexes outside the list give no value rather than a stored number.
  EXPECT_FALSE(StoredValueAt(kPriorityList, 4).has_value());
  EXPECT_FALSE(StoredValueAt(kPriorityList, -1).has_value());
}

}  // namespace
}  // namespace mv::test
