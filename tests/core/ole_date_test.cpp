/*
 * Tests the OLE date conversions, where a double counts days from 30 December 1899 and its
 * fraction gives the time of day. It also covers the helpers built on them: weekday, month length,
 * day of month, date only, HH:MM clock text and pattern-based formatting. Each known date is
 * decoded, encoded back to within 1e-9 and checked for its weekday.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/clock_text.h"
#include "common/date_format.h"
#include "common/ole_date.h"

namespace mv {
namespace {

struct DateCase {
  double ole;
  DateTimeParts parts;
  int weekday;  // 1 = Sunday
};

TEST(OleDate, EncodesAndDecodesKnownDates) {
  // 61.0 is 1 March 1900, so the count treats 1900 as no leap year. 36526.5 is noon because half a
  // day has passed.
  const DateCase cases[] = {
      {0.0, {1899, 12, 30, 0, 0, 0, 0}, 7},
      {1.0, {1899, 12, 31, 0, 0, 0, 0}, 1},
      {61.0, {1900, 3, 1, 0, 0, 0, 0}, 5},
      {36526.5, {2000, 1, 1, 12, 0, 0, 0}, 7},
      {45351.75, {2024, 2, 29, 18, 0, 0, 0}, 5},
      {46369.0 + (13 * 60 + 7) / kMinutesPerDay, {2026, 12, 13, 13, 7, 0, 0}, 1},
      // Before the epoch the fraction still counts forwards from midnight.
      {-1.25, {1899, 12, 29, 6, 0, 0, 0}, 6},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.ole);
    EXPECT_EQ(DecodeOleDate(c.ole), c.parts);
    ASSERT_TRUE(EncodeOleDate(c.parts).has_value());
    EXPECT_NEAR(*EncodeOleDate(c.parts), c.ole, 1e-9);
    EXPECT_EQ(DayOfWeek(c.ole), c.weekday);
  }
}

TEST(OleDate, RoundsToTheMillisecondAndCarriesIntoTheNextDay) {
  // A value a hair before or after midnight rounds to the nearest millisecond. Both give midnight
  // on 1 January 2000, not 23:59:59.999 the day before.
  EXPECT_EQ(DecodeOleDate(36526.0 - 1e-10), (DateTimeParts{2000, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(DecodeOleDate(36526.0 + 1e-10), (DateTimeParts{2000, 1, 1, 0, 0, 0, 0}));
  // 10:00:00.000 is not stored exactly as a double; it must not decode as 09:59:59.999.
  const double tenOClock = *EncodeOleDate({2026, 6, 1, 10, 0, 0, 0});
  EXPECT_EQ(DecodeOleDate(tenOClock).hour, 10);
  EXPECT_EQ(DecodeOleDate(tenOClock).minute, 0);
}

TEST(OleDate, DecodesStoredNonsenseAsTheNearestPossibleDate) {
  struct NonsenseCase {
    double ole;
    DateTimeParts parts;
  };
  // Values beyond the range clamp to 1 January of year 1 or to the last millisecond of 9999, and
  // NaN falls back to day 0. The weekday must still be 1 to 7.
  const NonsenseCase cases[] = {
      {1e300, {9999, 12, 31, 23, 59, 59, 999}},
      {std::numeric_limits<double>::infinity(), {9999, 12, 31, 23, 59, 59, 999}},
      {-1e300, {1, 1, 1, 0, 0, 0, 0}},
      {-std::numeric_limits<double>::infinity(), {1, 1, 1, 0, 0, 0, 0}},
      {std::numeric_limits<double>::quiet_NaN(), {1899, 12, 30, 0, 0, 0, 0}},
  };
  for (const NonsenseCase& c : cases) {
    SCOPED_TRACE(c.ole);
    EXPECT_EQ(DecodeOleDate(c.ole), c.parts);
    EXPECT_GE(DayOfWeek(c.ole), 1);
    EXPECT_LE(DayOfWeek(c.ole), 7);
  }
}

TEST(OleDate, RejectsImpossibleParts) {
  // Each row breaks one rule: 29 February in a non-leap year, 31 April, month 13, hour 24, minute
  // 60 and day 0.
  const DateTimeParts invalid[] = {
      {2023, 2, 29, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0},
      {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 0, 0, 0, 0, 0},
  };
  for (const DateTimeParts& p : invalid) EXPECT_FALSE(EncodeOleDate(p).has_value()) << p.month << "/" << p.day;
}

TEST(OleDate, MonthLengthsFollowTheGregorianLeapRules) {
  struct MonthCase {
    int year, month, days;
  };
  // 1900 has 28 February days because a century year is a leap year only when divisible by 400, as
  // 2000 is.
  const MonthCase cases[] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2026, 4, 30}, {2026, 12, 31}};
  for (const MonthCase& c : cases) {
    EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    EXPECT_EQ(LastDayOfMonth(*EncodeOleDate({c.year, c.month, 1, 0, 0, 0, 0})), c.days);
  }
  // 23:59 on the 31st still counts as the 31st, and DateOnly drops the time to midnight of that
  // day.
  const double date = *EncodeOleDate({2026, 1, 31, 23, 59, 0, 0});
  EXPECT_EQ(DayOfMonth(date), 31);
  EXPECT_DOUBLE_EQ(DateOnly(date), *EncodeOleDate({2026, 1, 31, 0, 0, 0, 0}));
}

TEST(ClockText, ParsesOnlyFiveCharacterTimes) {
  struct ParseCase {
    const wchar_t* text;
    std::optional<ClockTime> expected;
  };
  // Only two digits, a colon and two digits are accepted, with hours below 24 and minutes below
  // 60.
  const ParseCase cases[] = {
      {L"00:00", ClockTime{0, 0}}, {L"18:05", ClockTime{18, 5}}, {L"23:59", ClockTime{23, 59}},
      {L"9:00", std::nullopt},     {L"24:00", std::nullopt},     {L"12:60", std::nullopt},
      {L"12-30", std::nullopt},    {L"1a:30", std::nullopt},     {L"", std::nullopt},
      {L"12:300", std::nullopt},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(ParseClockText(c.text), c.expected) << c.text;
  EXPECT_EQ(FormatClockText({7, 5}), L"07:05");
  // Seconds are dropped, not rounded: 09:41:59 gives 09:41.
  EXPECT_EQ(ClockTextOf(*EncodeOleDate({2026, 3, 1, 9, 41, 59, 0})), L"09:41");
}

TEST(DateFormat, FormatsThePatternsOfTheLanguageFiles) {
  const double date = *EncodeOleDate({2026, 3, 7, 9, 5, 4, 12});
  struct FormatCase {
    const wchar_t* pattern;
    const wchar_t* expected;
  };
  // Patterns match regardless of case, zzz gives milliseconds, and text in single or double quotes
  // is copied without its quotes.
  const FormatCase cases[] = {
      {L"dd.mm.yyyy hh:nn:ss", L"07.03.2026 09:05:04"},
      {L"yyyy-mm-dd hh:nn:ss", L"2026-03-07 09:05:04"},
      {L"d.m.yy h:n", L"7.3.26 9:5"},
      // "mm" right after an hour means minutes, elsewhere the month.
      {L"hh:mm dd.mm.", L"09:05 07.03."},
      {L"DD.MM.YYYY", L"07.03.2026"},
      {L"hh:nn:ss.zzz", L"09:05:04.012"},
      {L"'day' d \"at\" hh", L"day 7 at 09"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(FormatDateTime(c.pattern, date), c.expected) << c.pattern;
}

}  // namespace
}  // namespace mv
