/*
 * Checks ReadRunSettings, which combines a job's stored values with the program options into
 * RunSettings. It names the first missing required value and lets the preview type override the
 * job's own preview. The fixture stores only the required values under one job key in an in-memory
 * registry, so each test adds or deletes values and reads again. The last test checks how
 * RunSettings becomes DecisionSettings and FolderRules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fs/digest.h"
#include "app/jobs/job_values.h"
#include "app/run/run_settings.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

constexpr wchar_t kJobKey[] = L"Software\\KORVEX\\Mirrovantica\\Jobs\\Einstellungen";

class RunSettingsTest : public ::testing::Test {
 protected:
  RunSettingsTest() {
    // These options supply what a job without its own values inherits: SHA-256 verification, a
    // report on cancel, and a 4000 ms time tolerance.
    options_.Verification = true;
    options_.VerificationMethod = VerificationMethod::Sha256;
    options_.ShowReport = ReportDisplay::OnCancel;
    options_.TimeDifference = 4000;
    options_.IgnoreSummerWinter = false;
    // Dir1 has no trailing backslash and Dir2 has one; both come out with exactly one.
    job_.SetText(jv::Dir1, L"C:\\Quelle");
    job_.SetText(jv::Dir2, L"D:\\Ziel\\");
    // These eight are the required values; a reading is complete only when all are present.
    for (const wchar_t* name : {jv::SubDirs, jv::DirDown, jv::CritAll}) job_.SetBool(name, true);
    for (const wchar_t* name : {jv::DirUp, jv::ArchivBit, jv::DelOthers, jv::FilterOld, jv::CRC32}) {
      job_.SetBool(name, false);
    }
  }

  RunSettingsReading Read(PreviewType previewType = PreviewType::AsJobSays) {
    return ReadRunSettings(job_, options_, previewType);
  }

  MemoryRegistry reg_;
  RegValues job_{reg_, kJobKey};
  TProgramOptions options_;
};

TEST_F(RunSettingsTest, AJobWithOnlyItsRequiredValuesTakesTheDefaultsOfARun) {
  const RunSettingsReading reading = Read();
  ASSERT_TRUE(reading.Complete()) << std::string(reading.missingValue.begin(), reading.missingValue.end());
  const RunSettings& s = reading.settings;
  EXPECT_EQ(s.folder1, L"C:\\Quelle\\");
  EXPECT_EQ(s.folder2, L"D:\\Ziel\\");
  EXPECT_EQ(s.reportDisplay, ReportDisplay::OnCancel);
  EXPECT_EQ(s.ageLimitDays, 0);
  EXPECT_TRUE(s.critAllDate);
  EXPECT_FALSE(s.critAllDateAndSize);
  EXPECT_TRUE(s.recycle);
  EXPECT_FALSE(s.ignoreHidden);
  EXPECT_FALSE(s.deleteBit);
  EXPECT_FALSE(s.preview);
  EXPECT_FALSE(s.executeActions);
  EXPECT_TRUE(s.twoSidedScan);
  EXPECT_TRUE(s.verification);
  EXPECT_EQ(s.hashToUse, kHashSha256);
  EXPECT_FALSE(s.copyRights);
  EXPECT_TRUE(s.folderAttributes);
  // The 4000 ms option becomes a fraction of a day, 4000 / kMsPerDay.
  EXPECT_DOUBLE_EQ(s.time.toleranceDays, 4000.0 / kMsPerDay);
  // With IgnoreSummerWinter off, the reading selects Compare.
  EXPECT_EQ(s.time.summerWinter, SummerWinterShift::Compare);
}

TEST_F(RunSettingsTest, TheTwoSidedScanIsOffByDefaultOnlyForTwoWayJobs) {
  // DirUp together with DirDown makes the job two-way, where the two-sided scan defaults to off; a
  // stored HighspeedSync of true turns it on again.
  job_.SetBool(jv::DirUp, true);
  EXPECT_FALSE(Read().settings.twoSidedScan);
  job_.SetBool(jv::HighspeedSync, true);
  EXPECT_TRUE(Read().settings.twoSidedScan);
}

TEST_F(RunSettingsTest, StoredValuesWinOverTheDefaults) {
  // A stored ShowReport of 0 reads as Always and overrides the OnCancel option.
  job_.SetInt(jv::ShowReport, 0);
  job_.SetBool(jv::FilterOld, true);
  job_.SetInt(jv::FilterValue, 30);
  job_.SetBool(jv::CritAll, false);
  job_.SetBool(jv::Recycle, false);
  job_.SetBool(jv::FolderAttributes, false);
  job_.SetBool(jv::CopyRights, true);
  job_.SetBool(jv::HighspeedSync, false);
  const RunSettings s = Read().settings;
  EXPECT_EQ(s.reportDisplay, ReportDisplay::Always);
  EXPECT_EQ(s.ageLimitDays, 30);
  EXPECT_TRUE(s.newerOnly);
  EXPECT_FALSE(s.recycle);
  EXPECT_FALSE(s.folderAttributes);
  EXPECT_TRUE(s.copyRights);
  EXPECT_FALSE(s.twoSidedScan);
}

TEST_F(RunSettingsTest, AMissingRequiredValueIsNamed) {
  for (const wchar_t* name :
       {jv::SubDirs, jv::DirDown, jv::DirUp, jv::CritAll, jv::ArchivBit, jv::DelOthers, jv::FilterOld, jv::CRC32}) {
    // Each required value is removed in turn and then put back, so exactly one is missing per read
    // and the final read is complete again.
    const auto kept = job_.Bool(name);
    job_.Delete(name);
    EXPECT_EQ(Read().missingValue, name);
    job_.SetBool(name, *kept);
  }
  EXPECT_TRUE(Read().Complete());
}

TEST_F(RunSettingsTest, TheAgeLimitIsRequiredOnlyWhenTheAgeFilterIsOn) {
  EXPECT_TRUE(Read().Complete());
  job_.SetBool(jv::FilterOld, true);
  // FilterValue was never stored, and it becomes required only once FilterOld is on.
  EXPECT_EQ(Read().missingValue, jv::FilterValue);
}

TEST_F(RunSettingsTest, ThePreviewTypeOverridesTheJobsPreview) {
  struct Case {
    std::optional<bool> jobPreview;
    PreviewType type;
    bool preview;
  };
  const Case cases[] = {
      {std::nullopt, PreviewType::AsJobSays, false}, {true, PreviewType::AsJobSays, true},
      {false, PreviewType::AsJobSays, false},        {false, PreviewType::Show, true},
      {std::nullopt, PreviewType::Show, true},       {true, PreviewType::Skip, false},
  };
  for (const Case& c : cases) {
    // A missing Preview reads as false under AsJobSays; Show and Skip ignore the stored value.
    if (c.jobPreview) {
      job_.SetBool(jv::Preview, *c.jobPreview);
    } else {
      job_.Delete(jv::Preview);
    }
    EXPECT_EQ(Read(c.type).settings.preview, c.preview) << static_cast<int>(c.type);
  }
}

TEST_F(RunSettingsTest, PriorityZeroAndTwoOverrideTheVerificationOption) {
  struct Case {
    std::optional<std::int32_t> priority;
    bool option;
    bool verification;
  };
  // Priority 0 turns verification off and 2 turns it on whatever the option says; 1, 3, -1 and no
  // value leave the option in charge.
  const Case cases[] = {{0, true, false}, {2, false, true},  {1, true, true},         {1, false, false},
                        {3, false, false}, {-1, true, true}, {std::nullopt, true, true}, {std::nullopt, false, false}};
  for (const Case& c : cases) {
    if (c.priority) {
      job_.SetInt(jv::Priority, *c.priority);
    } else {
      job_.Delete(jv::Priority);
    }
    options_.Verification = c.option;
    EXPECT_EQ(Read().settings.verification, c.verification) << c.priority.value_or(99) << " " << c.option;
  }
}

TEST(RunSettingsForDecisions, DirectionAndCriterionFollowTheJob) {
  struct Case {
    bool down, up;
    SyncDirection direction;
  };
  // DirDown alone maps to OneToTwo, DirUp alone to TwoToOne, and both to BothWays; every other
  // field is the same in all three cases.
  for (const Case& c : {Case{true, false, SyncDirection::OneToTwo}, Case{false, true, SyncDirection::TwoToOne},
                        Case{true, true, SyncDirection::BothWays}}) {
    RunSettings s;
    s.dirDown = c.down;
    s.dirUp = c.up;
    s.newerOnly = true;
    s.delOthers = true;
    s.ageLimitDays = 7;
    s.critAllDate = false;
    // With critAllDate off and critAllDateAndSize set, the mode is SkipSameTimeAndSize.
    s.critAllDateAndSize = true;
    const DecisionSettings d = DecisionSettingsFor(s);
    EXPECT_EQ(d.direction, c.direction);
    EXPECT_EQ(d.criterion, ChangeCriterion::NewerOnly);
    EXPECT_EQ(d.allFilesMode, AllFilesMode::SkipSameTimeAndSize);
    EXPECT_TRUE(d.deleteOthers);
    EXPECT_EQ(d.ageLimitDays, 7);
    // The second argument is passed through as the folder rules' state date.
    const FolderRules rules = FolderRulesFor(s, 123.5);
    EXPECT_EQ(rules.direction, c.direction);
    EXPECT_TRUE(rules.deleteOthers);
    EXPECT_DOUBLE_EQ(rules.stateDate, 123.5);
  }
}

}  // namespace
}  // namespace mv::test
