/*
 * Checks three automation settings rules: which clock-time texts are valid, which fields a save
 * refuses, and which automation panel opens when a job is loaded. Each test walks a table of cases
 * and names the failing input in its message.
 */
#include "app/jobs/automation_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mv::test {
namespace {

TEST(ClockTimeFieldTest, ValidOnlyWithFourDigitsInRange) {
  struct Case {
    const wchar_t* text;
    bool valid;
  };
  // A valid text has exactly five characters, two digits, a colon and two digits, with the hour
  // from 00 to 23 and the minute from 00 to 59. Blanks, underscores, another separator, a missing
  // colon or an extra digit all make it invalid.
  const Case cases[] = {
      {L"00:00", true},  {L"23:59", true},  {L"18:00", true},  {L"24:00", false}, {L"23:60", false},
      {L"__:__", false}, {L"1_:30", false}, {L"12:3_", false}, {L" 9:30", false}, {L"09: 5", false},
      {L"  :  ", false}, {L"12-30", false}, {L"1230", false},  {L"", false},      {L"12:300", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidClockTimeField(c.text), c.valid) << c.text;
}

TEST(ClockTimeFieldTest, SaveRefusesTheFirstInvalidFieldThenAnEmptyWindow) {
  using F = ClockTimeField;
  struct Case {
    const wchar_t* time;
    const wchar_t* start;
    const wchar_t* end;
    std::vector<F> refused;
  };
  // The fields are checked in order (time of day, then window start, then window end) and only the
  // first bad one is reported. A start equal to the end refuses both window fields, but a reversed
  // window such as 23:59 to 00:00 is accepted.
  const Case cases[] = {
      {L"18:00", L"00:00", L"23:59", {}},
      {L"25:00", L"00:00", L"23:59", {F::TimeOfDay}},
      // The time of day comes first even when the window fields are wrong too.
      {L"1_:00", L"99:99", L"__:__", {F::TimeOfDay}},
      {L"18:00", L"07:7_", L"__:__", {F::WindowStart}},
      {L"18:00", L"07:00", L"20:61", {F::WindowEnd}},
      // Start equal to end: both fields, and only once all three are valid.
      {L"18:00", L"00:00", L"00:00", {F::WindowStart, F::WindowEnd}},
      {L"18:00", L"12:30", L"12:30", {F::WindowStart, F::WindowEnd}},
      {L"__:__", L"12:30", L"12:30", {F::TimeOfDay}},
      {L"18:00", L"23:59", L"00:00", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RefusedClockTimeFields(c.time, c.start, c.end), c.refused) << c.time << L" " << c.start << L" " << c.end;
  }
}

TEST(AutomationPanelTest, PanelOpenedAtLoad) {
  using P = AutomationPanel;
  struct Case {
    const char* what;
    bool time, interval, start, shutdown, mapping, usb;
    std::optional<int> stored;
    P expected;
  };
  // A stored panel from 0 to 4 is used as it stands, even over system triggers. With no stored
  // panel, or one such as 5 or -1, the System panel opens when only system triggers are on
  // (Windows start, log-off, drive letter, USB). Otherwise the Time panel opens, which also covers
  // a new job with nothing enabled.
  const Case cases[] = {
      {"new job", false, false, false, false, false, false, std::nullopt, P::Time},
      {"windows start alone", false, false, true, false, false, false, std::nullopt, P::System},
      {"log-off alone", false, false, false, true, false, false, std::nullopt, P::System},
      {"drive letter alone", false, false, false, false, true, false, std::nullopt, P::System},
      {"usb alone", false, false, false, false, false, true, std::nullopt, P::System},
      {"time and usb", true, false, false, false, false, true, std::nullopt, P::Time},
      {"interval and start", false, true, true, false, false, false, std::nullopt, P::Time},
      {"stored panel wins over system", false, false, true, false, false, false, 4, P::Condition},
      {"stored panel alone", true, false, false, false, false, false, 3, P::Limit},
      {"stored time panel", false, false, false, false, true, false, 0, P::Time},
      {"stored out of range", false, false, true, false, false, false, 5, P::System},
      {"stored negative", false, false, false, false, false, false, -1, P::Time},
  };
  for (const Case& c : cases) {
    JobDefinition job;
    job.timeEnabled = c.time;
    job.intEnabled = c.interval;
    job.startEnabled = c.start;
    job.shutdownEnabled = c.shutdown;
    job.mappingEnabled = c.mapping;
    job.usbEnabled = c.usb;
    // nullopt here means that no panel was stored for the job.
    job.lastAutomatisationTab = c.stored;
    EXPECT_EQ(PanelOpenedAtLoad(job), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace mv::test
