/*
 * Tests the schedule arithmetic on "HH:MM" texts and the ScheduleCalendar, which reads a job's
 * values from a MemoryRegistry and the current date from a TestClock. The fixture writes job
 * values under the job's key path just before each query, so every query sees only what the test
 * has just stored. Dates are the doubles that At builds, and next-start results are compared
 * within 1e-9.
 */
#include <gtest/gtest.h>

#include "app/automation/calendar.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

TEST(ClockArithmetic, MinutesToTheNextOccurrence) {
  struct Case {
    const wchar_t* instant;
    const wchar_t* act;
    bool nowIsValid;
    int minutes;
  };
  // The minutes run forward around the clock from act to instant: "18:00" from "17:30" gives 30,
  // and the reverse gives 1410 = 1440 - 30. Equal times give 1439, unless nowIsValid is set, in
  // which case they give 0.
  const Case cases[] = {
      {L"18:00", L"17:30", false, 30}, {L"17:30", L"18:00", false, 1410}, {L"00:00", L"23:59", false, 1},
      {L"12:00", L"12:00", false, 1439}, {L"12:00", L"12:00", true, 0},   {L"12:01", L"12:00", true, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(GetMinutes(c.instant, c.act, c.nowIsValid), c.minutes) << c.instant << c.act;
}

TEST(ClockArithmetic, WhetherATimeHasPassedToday) {
  struct Case {
    const wchar_t* instant;
    const wchar_t* act;
    bool nowIsValid;
    int over;
  };
  // With equal times the result is 1 when nowIsValid is false and 0 when it is true. A text
  // without its leading zero, on either side, gives 0.
  const Case cases[] = {
      {L"08:00", L"09:00", false, 1}, {L"10:00", L"09:00", false, 0}, {L"09:00", L"09:00", false, 1},
      {L"09:00", L"09:00", true, 0},  {L"08:59", L"09:00", true, 1},  {L"9:00", L"10:00", false, 0},
      {L"08:00", L"9:00", false, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GetDateOver(c.instant, c.act, c.nowIsValid), c.over) << c.instant << c.act;
}

class Calendar : public ::testing::Test {
 protected:
  // Each call makes a new RegValues on reg_, which is the same store that calendar_ reads.
  RegValues Job() { return RegValues(reg_, JobKeyPath(job_)); }
  void OnlyWeekdays(std::initializer_list<const wchar_t*> days) {
    // All seven weekdays are cleared first, so loop cases do not carry days over from earlier
    // cases.
    for (const wchar_t* day : jv::kWeekdays) Job().SetBool(day, false);
    for (const wchar_t* day : days) Job().SetBool(day, true);
  }
  void DailyAt(const wchar_t* time) {
    Job().SetBool(jv::TimeEnabled, true);
    Job().SetText(jv::Time, time);
  }
  void MonthDays(std::initializer_list<int> days) {
    // The text has 32 positions, and day n sets position n - 1. Day 32 sets the last position,
    // which marks the last day of the month. DayRestriction 1 switches the job from weekdays to
    // month days.
    std::wstring text(32, L'0');
    for (int day : days) text[static_cast<std::size_t>(day - 1)] = L'1';
    Job().SetInt(jv::DayRestriction, 1);
    Job().SetText(jv::MonthDays, text);
  }
  double NextStartAt(double now) {
    // GetJobDate takes "now" from the clock, so the date set here is the moment being asked about.
    clock_.SetDate(now);
    return calendar_.GetJobDate(job_);
  }

  MemoryRegistry reg_;
  TestClock clock_;
  // calendar_ takes reg_ and clock_, so those two are declared, and therefore built, before it.
  ScheduleCalendar calendar_{reg_, clock_};
  JobName job_ = *JobName::Make(L"Nachts");
};

TEST_F(Calendar, TheDailyWindowMayWrapMidnight) {
  Job().SetBool(jv::BetweenEnabled, true);
  Job().SetText(jv::StartTime, L"22:00");
  Job().SetText(jv::EndTime, L"06:00");
  // The window 22:00 to 06:00 wraps past midnight: 23:30 and 05:00 fall inside it, and 12:00 does
  // not.
  EXPECT_TRUE(calendar_.IsJobTime(At(2026, 12, 13, 23, 30), job_));
  EXPECT_TRUE(calendar_.IsJobTime(At(2026, 12, 13, 5, 0), job_));
  EXPECT_FALSE(calendar_.IsJobTime(At(2026, 12, 13, 12, 0), job_));

  Job().SetText(jv::StartTime, L"08:00");
  Job().SetText(jv::EndTime, L"17:00");
  // The end bound is inclusive: 17:00 is still job time and 17:01 is not.
  EXPECT_TRUE(calendar_.IsJobTime(At(2026, 12, 13, 17, 0), job_));
  EXPECT_FALSE(calendar_.IsJobTime(At(2026, 12, 13, 17, 1), job_));
  Job().SetText(jv::EndTime, L"7:00");
  EXPECT_TRUE(calendar_.IsJobTime(At(2026, 12, 13, 23, 0), job_)) << "a malformed bound counts as absent";
  Job().SetBool(jv::BetweenEnabled, false);
  Job().SetText(jv::EndTime, L"09:00");
  // With the window turned off, its bounds are ignored.
  EXPECT_TRUE(calendar_.IsJobTime(At(2026, 12, 13, 23, 0), job_));
}

TEST_F(Calendar, JobDaysFollowWeekdaysOrMonthDays) {
  OnlyWeekdays({L"OnSunday"});
  EXPECT_TRUE(calendar_.IsJobDay(job_, At(2026, 12, 13, 10, 0)));  // a Sunday
  EXPECT_FALSE(calendar_.IsJobDay(job_, At(2026, 12, 14, 10, 0)));
  // Index 0 of SyncDays is Sunday.
  EXPECT_EQ(calendar_.SyncDays, (std::array<bool, 7>{true, false, false, false, false, false, false}));

  // Day 14 plus day 32, the last day: 28 February counts in 2026 but not in 2028, when February
  // has 29 days.
  MonthDays({14, 32});
  EXPECT_TRUE(calendar_.IsJobDay(job_, At(2026, 12, 14, 10, 0)));
  EXPECT_TRUE(calendar_.IsJobDay(job_, At(2026, 2, 28, 10, 0))) << "the last day of February";
  EXPECT_FALSE(calendar_.IsJobDay(job_, At(2028, 2, 28, 10, 0))) << "2028 is a leap year";

  Job().Delete(jv::MonthDays);
  // DayRestriction is still 1, but with no month text every day counts. No daily time was written
  // in this test, and GetJobDate gives 0.0.
  EXPECT_TRUE(calendar_.IsJobDay(job_, At(2026, 12, 15, 10, 0)));
  EXPECT_EQ(calendar_.GetJobDate(job_), 0.0);
}

TEST_F(Calendar, AbsentWeekdaysCountAsJobDays) {
  // Nothing was written for this job, and all seven weekdays come back as job days.
  calendar_.FillDaysArray(job_);
  EXPECT_EQ(calendar_.SyncDays, (std::array<bool, 7>{true, true, true, true, true, true, true}));
}

TEST_F(Calendar, NextStartOnWeekdays) {
  DailyAt(L"18:00");
  struct Case {
    const char* what;
    std::initializer_list<const wchar_t*> days;
    double now;
    double expected;
  };
  // At exactly 18:00 the time counts as passed, so the next start is a week later. From Friday the
  // 18th, a Monday-only job starts on the 21st. With no weekday set, the result is the time of day
  // alone: 18/24 = 0.75.
  const Case cases[] = {
      {"today before the time", {L"OnSunday"}, At(2026, 12, 13, 9, 0), At(2026, 12, 13, 18, 0)},
      {"today after the time: next week", {L"OnSunday"}, At(2026, 12, 13, 19, 0), At(2026, 12, 20, 18, 0)},
      {"at the very minute it has passed", {L"OnSunday"}, At(2026, 12, 13, 18, 0), At(2026, 12, 20, 18, 0)},
      {"later this week", {L"OnWednesday"}, At(2026, 12, 13, 9, 0), At(2026, 12, 16, 18, 0)},
      {"earlier weekday wraps", {L"OnMonday"}, At(2026, 12, 18, 9, 0), At(2026, 12, 21, 18, 0)},
      {"monday only, asked monday after", {L"OnMonday"}, At(2026, 12, 14, 19, 0), At(2026, 12, 21, 18, 0)},
      {"no day at all: the time alone", {}, At(2026, 12, 13, 9, 0), 0.75},
  };
  for (const Case& c : cases) {
    OnlyWeekdays(c.days);
    EXPECT_NEAR(NextStartAt(c.now), c.expected, 1e-9) << c.what;
  }
  Job().SetBool(jv::TimeEnabled, false);
  // Once the time is disabled, there is no next start, and the result is 0.0.
  EXPECT_EQ(NextStartAt(At(2026, 12, 13, 9, 0)), 0.0);
}

TEST_F(Calendar, TheCurrentMinuteIsNotPassedWhileTheStatusIsRefreshed) {
  DailyAt(L"18:00");
  OnlyWeekdays({L"OnSunday"});
  // NowIsValid keeps the current minute from counting as passed, so 18:00 asked at 18:00 stays
  // today.
  calendar_.NowIsValid = true;
  EXPECT_NEAR(NextStartAt(At(2026, 12, 13, 18, 0)), At(2026, 12, 13, 18, 0), 1e-9);
}

TEST_F(Calendar, NextStartOnMonthDays) {
  DailyAt(L"06:30");
  struct Case {
    const char* what;
    std::initializer_list<int> days;
    double now;
    double expected;
  };
  // Day 32 alone, asked on 31 January after 06:30, moves to the end of February: the 28th in 2026
  // and the 29th in 2028. With no day marked, the result is 6.5/24, the time of day alone.
  const Case cases[] = {
      {"today before the time", {13}, At(2026, 12, 13, 5, 0), At(2026, 12, 13, 6, 30)},
      {"later this month", {13, 20}, At(2026, 12, 13, 7, 0), At(2026, 12, 20, 6, 30)},
      {"next month", {5}, At(2026, 12, 13, 7, 0), At(2027, 1, 5, 6, 30)},
      {"last day only, on 31 January after the time", {32}, At(2026, 1, 31, 7, 0), At(2026, 2, 28, 6, 30)},
      {"last day only, leap year", {32}, At(2028, 1, 31, 7, 0), At(2028, 2, 29, 6, 30)},
      {"last day only, mid-month", {32}, At(2026, 4, 10, 7, 0), At(2026, 4, 30, 6, 30)},
      {"no day marked: the time alone", {}, At(2026, 12, 13, 7, 0), 6.5 / 24},
  };
  for (const Case& c : cases) {
    MonthDays(c.days);
    EXPECT_NEAR(NextStartAt(c.now), c.expected, 1e-9) << c.what;
  }
}

TEST_F(Calendar, AThirtyOneCharacterMonthTextHasNoLastDayFlag) {
  DailyAt(L"06:30");
  Job().SetInt(jv::DayRestriction, 1);
  // Here the text has 31 characters, so its last '1' is day 31 and not the last-day flag. From 10
  // February 2026 the next day 31 is 31 March, because February has no 31st.
  Job().SetText(jv::MonthDays, std::wstring(30, L'0') + L"1");
  EXPECT_NEAR(NextStartAt(At(2026, 2, 10, 7, 0)), At(2026, 3, 31, 6, 30), 1e-9);
}

}  // namespace
}  // namespace mv::test
