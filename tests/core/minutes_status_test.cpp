/*
 * Tests MinutesStatus, which turns a job's schedule and the current time into the status the job
 * list shows, and StatusText, which renders that status. Each case builds a default JobSchedule,
 * applies a setup function and compares the result at a fixed moment around Monday 14 December
 * 2026. The cases pin down which event start outranks which, deactivation, interval countdowns,
 * daily times, and weekday and month-day limits. They also cover how a daily window and a time of
 * day combine with an interval.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/automation/job_status.h"
#include "app/automation/minutes_status.h"
#include "tests/support/named_strings.h"
#include "tests/support/scheduler_print.h"
#include "tests/support/test_clock.h"

namespace mv::test {
namespace {

// Monday 14 December 2026 and the days around it.
double Dec(int day, int hour = 0, int minute = 0) { return At(2026, 12, day, hour, minute); }

using Setup = void (*)(JobSchedule&);

// One table row holds a description printed on failure, the schedule changes, the OLE date used as
// now, and the expected status, where nullopt means none. It also holds the flag passed as
// MinutesStatus's third argument.
struct Case {
  const char* what;
  Setup setup;
  double now;
  std::optional<JobStatus> expected;
  // Only the refresh-tick row sets this, and there a start at the current minute still counts as
  // pending.
  bool nowIsValid = false;
};

void Interval(JobSchedule& j, int minutes) {
  j.intEnabled = true;
  j.intervall = minutes;
}
void DailyAt(JobSchedule& j, const wchar_t* time) {
  j.timeEnabled = true;
  j.time = time;
}
void Window(JobSchedule& j, const wchar_t* start, const wchar_t* end) {
  j.betweenEnabled = true;
  j.startTime = start;
  j.endTime = end;
}
// Only the given weekdays, 1 = Sunday ... 7 = Saturday.
void OnlyWeekdays(JobSchedule& j, std::initializer_list<int> days) {
  // All seven days are cleared first, so an empty list leaves no job day.
  j.syncDays.fill(false);
  for (int day : days) j.syncDays[static_cast<std::size_t>(day - 1)] = true;
}
void MonthDays(JobSchedule& j, std::initializer_list<int> days) {
  // A 32-character mark string is indexed by day - 1. Position 32 is the last-day mark, which the
  // tests expect to land on the 31st in December.
  std::wstring text(32, L'0');
  for (int day : days) text[static_cast<std::size_t>(day - 1)] = L'1';
  j.dayRestriction = DayRestriction::MonthDays;
  j.monthDays = text;
}

JobStatus Kind(StatusKind kind) { return JobStatus::Of(kind); }

// Each case starts from a fresh default schedule, so no case leaks settings into another.
void Check(const Case& c) {
  JobSchedule job;
  c.setup(job);
  EXPECT_EQ(MinutesStatus(job, c.now, c.nowIsValid), c.expected) << c.what;
}

TEST(MinutesStatus, EventStartsAndTheirOrder) {
  // The rows go in rising rank: each adds one higher event to the one before and expects the newer
  // kind. This gives Watching over AtShutdown over AtStart over Usb over Drive over Manual.
  const Case cases[] = {
      {"nothing automatic", [](JobSchedule&) {}, Dec(14, 12), Kind(StatusKind::Manual)},
      {"drive", [](JobSchedule& j) { j.mappingEnabled = true; }, Dec(14, 12), Kind(StatusKind::Drive)},
      {"USB before drive", [](JobSchedule& j) { j.usbEnabled = j.mappingEnabled = true; }, Dec(14, 12),
       Kind(StatusKind::Usb)},
      {"Windows start before USB", [](JobSchedule& j) { j.startEnabled = j.usbEnabled = true; }, Dec(14, 12),
       Kind(StatusKind::AtStart)},
      {"shutdown before start", [](JobSchedule& j) { j.shutdownEnabled = j.startEnabled = true; }, Dec(14, 12),
       Kind(StatusKind::AtShutdown)},
      {"folder watch before shutdown", [](JobSchedule& j) { j.dwCheckDir2 = j.shutdownEnabled = true; }, Dec(14, 12),
       Kind(StatusKind::Watching)},
      {"watched folder changed on a job day",
       [](JobSchedule& j) { j.dwCheckDir1 = j.dwCheckFired = true; }, Dec(14, 12), Kind(StatusKind::WatchFired)},
      {"a change outside the daily window waits",
       [](JobSchedule& j) {
         j.dwCheckDir1 = j.dwCheckFired = true;
         Window(j, L"08:00", L"10:00");
       },
       Dec(14, 12), Kind(StatusKind::Watching)},
      {"a change on another day shows the next job day",
       [](JobSchedule& j) {
         j.dwCheckDir1 = j.dwCheckFired = true;
         // Day 5 is Thursday, so after Monday the 14th the next job day is the 17th.
         OnlyWeekdays(j, {5});
       },
       Dec(14, 12), JobStatus::OnWeekday(Dec(17))},
      {"a change without the watch is not looked at",
       [](JobSchedule& j) { j.dwCheckFired = j.usbEnabled = true; }, Dec(14, 12), Kind(StatusKind::Usb)},
      {"events on month days wait today when today is marked",
       [](JobSchedule& j) {
         j.startEnabled = true;
         MonthDays(j, {14});
       },
       Dec(14, 12), Kind(StatusKind::AtStart)},
      {"events on month days show the next marked day",
       [](JobSchedule& j) {
         j.startEnabled = true;
         MonthDays(j, {20});
       },
       Dec(14, 12), JobStatus::OnDate(Dec(20))},
  };
  for (const Case& c : cases) Check(c);
}

TEST(MinutesStatus, Deactivation) {
  const auto until = [](JobSchedule& j) {
    Interval(j, 10);
    j.inactiveDate = Dec(14, 12);
  };
  // The deactivation date is inclusive: at 12:00 sharp the job is still inactive, and one minute
  // later the 10-minute interval counts down.
  const Case cases[] = {
      {"before the date", until, Dec(14, 11, 59), Kind(StatusKind::Inactive)},
      {"at the date itself", until, Dec(14, 12), Kind(StatusKind::Inactive)},
      {"after it", until, Dec(14, 12, 1), JobStatus::Countdown(10)},
      {"before the folder-change test",
       [](JobSchedule& j) {
         // Even a fired folder watch reports Inactive while the date lies ahead, so deactivation
         // outranks it.
         j.dwCheckDir1 = j.dwCheckFired = true;
         j.inactiveDate = Dec(15);
       },
       Dec(14, 12), Kind(StatusKind::Inactive)},
  };
  for (const Case& c : cases) Check(c);
}

TEST(MinutesStatus, IntervalStarts) {
  const Case cases[] = {
      {"a fresh countdown", [](JobSchedule& j) { Interval(j, 10); }, Dec(14, 12), JobStatus::Countdown(10)},
      {"the rest of a running countdown",
       [](JobSchedule& j) {
         Interval(j, 10);
         // A rest below the interval is shown as the countdown itself, here 4.
         j.intervallRest = 4;
       },
       Dec(14, 12), JobStatus::Countdown(4)},
      {"a rest as long as the interval counts as fresh",
       [](JobSchedule& j) {
         Interval(j, 10);
         j.intervallRest = 10;
       },
       Dec(14, 12), JobStatus::Countdown(10)},
      {"a rest beyond a shortened interval is ignored",
       [](JobSchedule& j) {
         Interval(j, 10);
         // 25 exceeds the interval of 10, as after shortening the interval, so the countdown shows
         // the full 10.
         j.intervallRest = 25;
       },
       Dec(14, 12), JobStatus::Countdown(10)},
      {"next start outside the window",
       [](JobSchedule& j) {
         Interval(j, 10);
         Window(j, L"14:00", L"16:00");
       },
       Dec(14, 12), Kind(StatusKind::OutsideWindow)},
      {"next start inside a window over midnight",
       [](JobSchedule& j) {
         Interval(j, 10);
         // The window wraps past midnight, so 23:00 and the next start at 23:10 both lie inside
         // it.
         Window(j, L"22:00", L"06:00");
       },
       Dec(14, 23, 0), JobStatus::Countdown(10)},
      {"a malformed window bound counts as no window",
       [](JobSchedule& j) {
         Interval(j, 10);
         // The end bound has a single hour digit, and the expected plain countdown shows the
         // window is ignored.
         Window(j, L"14:00", L"9:00");
       },
       Dec(14, 12), JobStatus::Countdown(10)},
      {"late in the evening the next start is tomorrow, still a countdown",
       [](JobSchedule& j) { Interval(j, 10); }, Dec(14, 23, 55), JobStatus::Countdown(10)},
      {"late on the last job day of the week: the next job day",
       [](JobSchedule& j) {
         Interval(j, 10);
         // Days 2 and 4 are Monday and Wednesday. At 23:55 on Monday the next start falls on
         // Tuesday, which is no job day, so Wednesday the 16th shows.
         OnlyWeekdays(j, {2, 4});
       },
       Dec(14, 23, 55), JobStatus::OnWeekday(Dec(16))},
      {"not a job day",
       [](JobSchedule& j) {
         Interval(j, 10);
         // Day 3 is Tuesday, so on Monday the status names Tuesday the 15th.
         OnlyWeekdays(j, {3});
       },
       Dec(14, 12), JobStatus::OnWeekday(Dec(15))},
      {"no job day at all", [](JobSchedule& j) {
         Interval(j, 10);
         // With every day cleared no start can come, and the status falls back to Manual.
         OnlyWeekdays(j, {});
       },
       Dec(14, 12), Kind(StatusKind::Manual)},
  };
  for (const Case& c : cases) Check(c);
}

TEST(MinutesStatus, TimeOfDayStarts) {
  // At exactly 12:00, a start set for 12:00 counts as passed unless the third argument is true, as
  // in the fourth row.
  const Case cases[] = {
      {"later today", [](JobSchedule& j) { DailyAt(j, L"18:00"); }, Dec(14, 12), JobStatus::ClockAt(L"18:00")},
      {"passed today: tomorrow's weekday", [](JobSchedule& j) { DailyAt(j, L"11:00"); }, Dec(14, 12),
       JobStatus::OnWeekday(Dec(15))},
      {"this very minute has passed outside the tick's refresh", [](JobSchedule& j) { DailyAt(j, L"12:00"); },
       Dec(14, 12), JobStatus::OnWeekday(Dec(15))},
      {"this very minute has not passed in the tick's refresh", [](JobSchedule& j) { DailyAt(j, L"12:00"); },
       Dec(14, 12), JobStatus::ClockAt(L"12:00"), true},
      {"only today's weekday, passed: the same weekday next week",
       [](JobSchedule& j) {
         DailyAt(j, L"11:00");
         // Day 2 is Monday itself and 11:00 has passed, so the next Monday, the 21st, shows.
         OnlyWeekdays(j, {2});
       },
       Dec(14, 12), JobStatus::OnWeekday(Dec(21))},
      {"a marked month day later today",
       [](JobSchedule& j) {
         DailyAt(j, L"18:00");
         MonthDays(j, {14});
       },
       Dec(14, 12), JobStatus::ClockAt(L"18:00")},
      {"passed on a marked day: the next marked day as a date",
       [](JobSchedule& j) {
         DailyAt(j, L"11:00");
         // A start passed on a month-day schedule shows the next marked day as a date, not a
         // weekday: the 15th follows the passed 14th.
         MonthDays(j, {14, 15});
       },
       Dec(14, 12), JobStatus::OnDate(Dec(15))},
      {"the next month",
       [](JobSchedule& j) {
         DailyAt(j, L"18:00");
         // No marked day is left in December, so the next start is found in January 2027.
         MonthDays(j, {3});
       },
       Dec(14, 12), JobStatus::OnDate(At(2027, 1, 3))},
      {"the last-day mark",
       [](JobSchedule& j) {
         DailyAt(j, L"18:00");
         MonthDays(j, {32});
       },
       Dec(14, 12), JobStatus::OnDate(Dec(31))},
      {"month days without \"MonthDays\": manual",
       [](JobSchedule& j) {
         DailyAt(j, L"18:00");
         // Only the restriction is set and monthDays stays as a default JobSchedule has it, which
         // the test expects to give Manual.
         j.dayRestriction = DayRestriction::MonthDays;
       },
       Dec(14, 12), Kind(StatusKind::Manual)},
      {"no day marked", [](JobSchedule& j) {
         DailyAt(j, L"18:00");
         MonthDays(j, {});
       },
       Dec(14, 12), Kind(StatusKind::Manual)},
  };
  for (const Case& c : cases) Check(c);
}

TEST(MinutesStatus, TimeAndIntervalTogether) {
  const Case cases[] = {
      {"the time comes before the interval ends",
       [](JobSchedule& j) {
         Interval(j, 10);
         // The earlier start wins: 12:05 comes before the interval ends at 12:10.
         DailyAt(j, L"12:05");
       },
       Dec(14, 12), JobStatus::ClockAt(L"12:05")},
      {"the interval ends first",
       [](JobSchedule& j) {
         Interval(j, 10);
         DailyAt(j, L"18:00");
       },
       Dec(14, 12), JobStatus::Countdown(10)},
      {"the time passed today: the interval goes on",
       [](JobSchedule& j) {
         Interval(j, 10);
         DailyAt(j, L"11:00");
       },
       Dec(14, 12), JobStatus::Countdown(10)},
      {"outside the window, which opens before the time",
       [](JobSchedule& j) {
         Interval(j, 10);
         DailyAt(j, L"18:00");
         // At 12:00 the next interval start, 12:10, lies outside 14:00 to 16:00. The window opens
         // before 18:00, so OutsideWindow shows.
         Window(j, L"14:00", L"16:00");
       },
       Dec(14, 12), Kind(StatusKind::OutsideWindow)},
      {"outside the window, the time comes first",
       [](JobSchedule& j) {
         Interval(j, 10);
         DailyAt(j, L"13:00");
         // Here 13:00 comes before the window opens at 14:00, so the time start shows instead.
         Window(j, L"14:00", L"16:00");
       },
       Dec(14, 12), JobStatus::ClockAt(L"13:00")},
      {"next start tomorrow, the time far ahead: a countdown",
       [](JobSchedule& j) {
         Interval(j, 10);
         DailyAt(j, L"18:00");
       },
       Dec(14, 23, 55), JobStatus::Countdown(10)},
      {"next start tomorrow, the time just after midnight: tomorrow's weekday",
       [](JobSchedule& j) {
         Interval(j, 10);
         // The interval would start at 00:05 tomorrow, but 00:01 is earlier, so tomorrow's weekday
         // shows rather than a countdown.
         DailyAt(j, L"00:01");
       },
       Dec(14, 23, 55), JobStatus::OnWeekday(Dec(15))},
      {"next start tomorrow outside the window",
       [](JobSchedule& j) {
         Interval(j, 10);
         DailyAt(j, L"18:00");
         // 00:05 tomorrow lies before 08:00, outside the window.
         Window(j, L"08:00", L"23:58");
       },
       Dec(14, 23, 55), Kind(StatusKind::OutsideWindow)},
  };
  for (const Case& c : cases) Check(c);
}

TEST(MinutesStatus, AnIntervalWithoutItsRequiredValueHasNoStatus) {
  JobSchedule job;
  // No interval length is set, so LacksRequiredValue is true and MinutesStatus returns no status
  // at all.
  job.intEnabled = true;
  EXPECT_TRUE(LacksRequiredValue(job));
  EXPECT_EQ(MinutesStatus(job, Dec(14, 12), false), std::nullopt);
  job.intEnabled = false;
  DailyAt(job, L"18:00");
  EXPECT_FALSE(LacksRequiredValue(job));
  EXPECT_EQ(MinutesStatus(job, Dec(14, 12), false), JobStatus::ClockAt(L"18:00")) << "a time start needs no interval";
}

TEST(StatusText, EveryKind) {
  // Each expected text is a string label, with a countdown's minutes or a clock time in front.
  // Weekdays map Sunday the 13th to S10 through Saturday the 19th to S16, and a date uses the
  // given pattern.
  const LangStrings strings = NamedStrings();
  struct TextCase {
    JobStatus status;
    const wchar_t* text;
  };
  const TextCase cases[] = {
      {Kind(StatusKind::Inactive), L"S63"},       {Kind(StatusKind::Manual), L"S64"},
      {Kind(StatusKind::Starting), L"S65"},       {JobStatus::Countdown(10), L"10S18"},
      {JobStatus::Countdown(-1), L"-1S18"},       {JobStatus::ClockAt(L"08:05"), L"08:05S17"},
      {JobStatus::OnWeekday(Dec(13)), L"S10"},    {JobStatus::OnWeekday(Dec(14)), L"S11"},
      {JobStatus::OnWeekday(Dec(19)), L"S16"},    {JobStatus::OnDate(At(2027, 1, 3)), L"03.01.2027"},
      {Kind(StatusKind::OutsideWindow), L"S232"}, {Kind(StatusKind::WatchFired), L"S275"},
      {Kind(StatusKind::Watching), L"S272"},      {Kind(StatusKind::AtShutdown), L"S132"},
      {Kind(StatusKind::AtStart), L"S131"},       {Kind(StatusKind::Usb), L"S223"},
      {Kind(StatusKind::Drive), L"S239"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(StatusText(c.status, strings, L"dd.MM.yyyy"), c.text);
}

}  // namespace
}  // namespace mv::test
