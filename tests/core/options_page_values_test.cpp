/*
 * Tests how the options page moves values between TProgramOptions and its controls.
 * ControlsShowing maps stored values to list indexes, and CopyControlsToOptions writes them back
 * field by field, stopping at an invalid time difference. StepsOfApply decides which outside
 * actions an apply needs. Every case starts from DefaultProgramOptions for a fixed data folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/options_page_values.h"

namespace mv::test {
namespace {

const std::wstring kData = L"C:\\Daten\\";

// Fresh controls are filled, so no earlier selection can carry into the result.
OptionsPageControls Shown(const TProgramOptions& options) { return ControlsShowing(options, OptionsPageControls{}); }

TEST(OptionsPageValuesTest, ListsShowTheStoredValuesAtTheirListIndexes) {
  struct Case {
    ProcessPriority priority;
    std::int32_t bufferSize;
    VerificationMethod method;
    std::int32_t reportsCount;
    int priorityIndex, bufferIndex, methodIndex, countIndex;
  };
  // From the rows: priorities Realtime, High, Normal and Idle sit at 0 to 3. Buffer sizes 32,
  // 1024, 2048 and 65536 sit at 0, 5, 6 and 11, and report counts 0, 10, 500 and 5000 at 0, 1, 6
  // and 9.
  const std::vector<Case> cases = {
      {ProcessPriority::Normal, 1024, VerificationMethod::Crc32, 0, 2, 5, 0, 0},
      {ProcessPriority::Realtime, 32, VerificationMethod::Sha1, 10, 0, 0, 1, 1},
      {ProcessPriority::Idle, 65536, VerificationMethod::Sha256, 5000, 3, 11, 2, 9},
      // SHA512 is stored as 1 but is the last item of its list.
      {ProcessPriority::High, 2048, VerificationMethod::Sha512, 500, 1, 6, 3, 6},
  };
  for (const Case& c : cases) {
    TProgramOptions options = DefaultProgramOptions(kData);
    options.Priority = c.priority;
    options.Buffersize = c.bufferSize;
    options.VerificationMethod = c.method;
    options.ReportsCount = c.reportsCount;
    const OptionsPageControls shown = Shown(options);
    EXPECT_EQ(shown.priorityIndex, c.priorityIndex) << c.bufferSize;
    EXPECT_EQ(shown.bufferSizeIndex, c.bufferIndex) << c.bufferSize;
    EXPECT_EQ(shown.verificationMethodIndex, c.methodIndex) << c.bufferSize;
    EXPECT_EQ(shown.reportsCountIndex, c.countIndex) << c.bufferSize;
  }
}

TEST(OptionsPageValuesTest, AStoredValueOutsideItsListKeepsTheListsSelection) {
  TProgramOptions options = DefaultProgramOptions(kData);
  // 7, 1000, 9 and 3 appear in none of the lists, so each index is expected to stay as in before.
  options.Priority = static_cast<ProcessPriority>(7);
  options.Buffersize = 1000;
  options.VerificationMethod = static_cast<VerificationMethod>(9);
  options.ReportsCount = 3;
  OptionsPageControls before;
  before.priorityIndex = 1;
  before.bufferSizeIndex = 4;
  before.verificationMethodIndex = 2;
  before.reportsCountIndex = 8;
  const OptionsPageControls shown = ControlsShowing(options, before);
  EXPECT_EQ(shown.priorityIndex, 1);
  EXPECT_EQ(shown.bufferSizeIndex, 4);
  EXPECT_EQ(shown.verificationMethodIndex, 2);
  EXPECT_EQ(shown.reportsCountIndex, 8);
}

TEST(OptionsPageValuesTest, ControlsCopiedBackGiveTheOptionsTheyShowed) {
  TProgramOptions options = DefaultProgramOptions(kData);
  options.StartMinimized = true;
  options.Autostart = false;
  options.HideHeader = true;
  options.PreventErrors = true;
  options.Priority = ProcessPriority::Idle;
  options.Buffersize = 256;
  options.TimeDifference = 0;
  options.VerificationMethod = VerificationMethod::Sha512;
  options.ReportsCount = 2000;
  options.ReportsDir = L"D:\\Reports";
  options.UpdatesDir = L"D:\\Setups\\";
  options.VSSEnabled = true;
  options.ShowReport = ReportDisplay::Never;
  TProgramOptions copied = DefaultProgramOptions(kData);
  // ShowReport is set by hand so that, after the copy, copied can equal options field for field.
  copied.ShowReport = ReportDisplay::Never;
  ASSERT_EQ(CopyControlsToOptions(Shown(options), copied), OptionsCopy::Complete);
  EXPECT_EQ(copied, options);
}

TEST(OptionsPageValuesTest, TheUpdateFolderGetsATrailingBackslash) {
  TProgramOptions options = DefaultProgramOptions(kData);
  OptionsPageControls controls = Shown(options);
  // The folder is entered without its backslash and the copy appends one, while ReportsDir in the
  // round trip above stays without one.
  controls.updatesDir = L"E:\\Setups";
  ASSERT_EQ(CopyControlsToOptions(controls, options), OptionsCopy::Complete);
  EXPECT_EQ(options.UpdatesDir, L"E:\\Setups\\");
}

TEST(OptionsPageValuesTest, ATimeDifferenceThatIsNoNumberStopsTheCopyThere) {
  // An empty text, letters, a value too large for the field and a leading blank are all refused.
  for (const std::wstring text : {L"", L"12a", L"99999999999", L" 5"}) {
    const TProgramOptions before = DefaultProgramOptions(kData);
    TProgramOptions options = before;
    OptionsPageControls controls = Shown(options);
    controls.hideHeader = true;        // before the field: copied
    controls.bufferSizeIndex = 0;      // before the field: copied
    controls.timeDifference = text;
    controls.followLinks = false;      // after the field: not copied
    controls.vssEnabled = true;        // after the field: not copied
    EXPECT_EQ(CopyControlsToOptions(controls, options), OptionsCopy::TimeDifferenceNotANumber) << text;
    EXPECT_TRUE(options.HideHeader) << text;
    // Index 0 was copied as 32, the first buffer size.
    EXPECT_EQ(options.Buffersize, 32) << text;
    EXPECT_EQ(options.TimeDifference, before.TimeDifference) << text;
    EXPECT_EQ(options.FollowLinks, before.FollowLinks) << text;
    EXPECT_EQ(options.VSSEnabled, before.VSSEnabled) << text;
  }
}

TEST(OptionsPageValuesTest, AnApplyStartsTheRegistrarOnlyForAChangedAutostartAndSetsOnlyAChangedPriority) {
  struct Case {
    bool storedAutostart;
    bool boxAutostart;
    int priorityIndex;
    OptionsApplySteps steps;
  };
  // Index 2 is Normal, the stored default, so only other indexes add a priority step, and -1, no
  // selection, adds none. A registrar argument appears only when the box differs from the stored
  // Autostart.
  const std::vector<Case> cases = {
      {true, true, 2, {}},
      {true, false, 2, {L"/delete", std::nullopt}},
      {false, true, 2, {L"/create", std::nullopt}},
      {true, true, 3, {std::nullopt, ProcessPriority::Idle}},
      {true, true, 0, {std::nullopt, ProcessPriority::Realtime}},
      {false, true, 1, {L"/create", ProcessPriority::High}},
      {true, true, -1, {}},
  };
  for (const Case& c : cases) {
    TProgramOptions options = DefaultProgramOptions(kData);
    options.Autostart = c.storedAutostart;
    OptionsPageControls controls = Shown(options);
    controls.autostart = c.boxAutostart;
    controls.priorityIndex = c.priorityIndex;
    EXPECT_EQ(StepsOfApply(controls, options), c.steps) << c.storedAutostart << c.boxAutostart << c.priorityIndex;
  }
}

}  // namespace
}  // namespace mv::test
