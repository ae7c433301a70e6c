/*
 * Tests when the report viewer opens. A stored job setting, when present, overrides the program
 * option. ShouldShowReport weighs that setting against whether the run had warnings and whether it
 * was cancelled. ShouldTellReportFailure decides whether a failure to show the report is made
 * known.
 */
#include <gtest/gtest.h>

#include "app/report/report_display.h"

namespace mv::test {
namespace {

// A stored number maps to a ReportDisplay value, and nullopt means the job has none, so the
// program option is used.
TEST(ReportDisplay, TheJobSettingWinsOverTheProgramOption) {
  EXPECT_EQ(ReportDisplaySetting(3u, ReportDisplay::Always), ReportDisplay::Never);
  EXPECT_EQ(ReportDisplaySetting(0u, ReportDisplay::Never), ReportDisplay::Always);
  EXPECT_EQ(ReportDisplaySetting(std::nullopt, ReportDisplay::OnCancel), ReportDisplay::OnCancel);
}

TEST(ReportDisplay, ViewerOpensByTheSettingAndTheOutcome) {
  struct Case {
    std::int32_t setting;
    bool warningsEx;
    bool cancelled;
    bool shown;
  };
  // The rows fix the meaning of each stored value: 0 always shows; 1 shows on warnings or a
  // cancel; 2 shows only on a cancel; 3 never shows. Values outside this range, such as 4 or -1,
  // also never show.
  const Case cases[] = {
      {0, false, false, true},  {0, true, true, true},
      {1, false, false, false}, {1, true, false, true},
      {1, true, true, true},    {1, false, true, true},  // a cancel counts even before its message is recorded
      {2, true, false, false},  {2, true, true, true},   {2, false, false, false},
      {3, true, true, false},   {3, false, false, false},
      {4, true, true, false},   {-1, true, true, false},  // unknown settings never show it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShouldShowReport(CodeFromStored<ReportDisplay>(c.setting), c.warningsEx, c.cancelled), c.shown)
        << "setting " << c.setting << " warnings " << c.warningsEx << " cancelled " << c.cancelled;
  }
}

// The first argument is whether the viewer was wanted, the second whether errors are suppressed.
// Only the case of not wanted and suppressed stays silent.
TEST(ReportDisplay, AFailureIsToldWhenTheViewerWasWantedOrErrorsAreNotSuppressed) {
  EXPECT_TRUE(ShouldTellReportFailure(true, true));
  EXPECT_TRUE(ShouldTellReportFailure(false, false));
  EXPECT_FALSE(ShouldTellReportFailure(false, true));
}

}  // namespace
}  // namespace mv::test
