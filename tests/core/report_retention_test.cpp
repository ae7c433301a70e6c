/*
 * Checks how stored reports are picked for clean-up. ReportSortKey turns a packed DOS stamp and a
 * path into a text key. ReportsToDelete takes the reports and a number to keep, and returns the
 * paths of the reports beyond that number, oldest first. A number of zero or below keeps
 * everything. The Dos helper builds the stamps from calendar values, so each case can state its
 * ages plainly.
 */
#include <gtest/gtest.h>

#include "app/report/report_retention.h"

namespace mv::test {
namespace {

using Paths = std::vector<std::wstring>;

// The packed DOS form: date (year-1980, month, day) high, time (hour, minute, seconds/2) low.
std::uint32_t Dos(int year, int month, int day, int hour, int minute) {
  const std::uint32_t date = static_cast<std::uint32_t>(((year - 1980) << 9) | (month << 5) | day);
  const std::uint32_t time = static_cast<std::uint32_t>((hour << 11) | (minute << 5));
  // Worked example for 12.12.2026 15:34. The date half is (46 << 9) | (12 << 5) | 12 = 23948 and
  // the time half is (15 << 11) | (34 << 5) = 31808. So 23948 * 65536 + 31808 = 1569487936, and
  // seconds stay zero.
  return (date << 16) | time;
}

TEST(ReportSortKey, IsTenDigitsColonAndThePath) {
  // Ten digits hold any 32-bit stamp up to 4294967295, so zero padding makes keys compare as text
  // in the same order as their stamps.
  EXPECT_EQ(ReportSortKey({L"C:\\R\\a.srf", 12345}), L"0000012345:C:\\R\\a.srf");
  EXPECT_EQ(ReportSortKey({L"C:\\R\\b.srf", Dos(2026, 12, 12, 15, 34)}), L"1569487936:C:\\R\\b.srf");
}

TEST(ReportsToDelete, WithTwelveReportsAndALimitOfTenTheTwoOldestGo) {
  // Listed in name order, which is not the age order: Job 6 is the oldest, then Job 3.
  const int dayOfNovember[] = {5, 11, 2, 8, 12, 1, 9, 3, 10, 6, 4, 7};
  std::vector<StoredReport> reports;
  for (int job = 1; job <= 12; ++job) {
    reports.push_back({L"C:\\Reports\\Job " + std::to_wstring(job) + L".srf", Dos(2026, 11, dayOfNovember[job - 1], 10, 0)});
  }
  EXPECT_EQ(ReportsToDelete(reports, 10), (Paths{L"C:\\Reports\\Job 6.srf", L"C:\\Reports\\Job 3.srf"}));
}

TEST(ReportsToDelete, Limits) {
  // The reports are listed out of age order (a is January, b February, c March), so each doomed
  // list shows oldest first.
  const std::vector<StoredReport> three{{L"C:\\R\\c.srf", Dos(2026, 3, 1, 0, 0)},
                                        {L"C:\\R\\a.srf", Dos(2026, 1, 1, 0, 0)},
                                        {L"C:\\R\\b.srf", Dos(2026, 2, 1, 0, 0)}};
  const struct {
    int count;
    Paths doomed;
  } cases[] = {
      {0, {}},  // no limit
      {-1, {}},
      {3, {}},
      {5, {}},
      {2, {L"C:\\R\\a.srf"}},
      {1, {L"C:\\R\\a.srf", L"C:\\R\\b.srf"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReportsToDelete(three, c.count), c.doomed) << c.count;
  }
}

TEST(ReportsToDelete, ReportsOfTheSameMomentGoInPathOrder) {
  const std::uint32_t same = Dos(2026, 5, 5, 5, 5);
  const std::vector<StoredReport> reports{{L"C:\\R\\b.srf", same}, {L"C:\\R\\A.srf", same}, {L"C:\\R\\c.srf", same}};
  // All three stamps are equal, so the paths after the colon decide the order, and A comes before
  // b.
  EXPECT_EQ(ReportsToDelete(reports, 1), (Paths{L"C:\\R\\A.srf", L"C:\\R\\b.srf"}));
}

}  // namespace
}  // namespace mv::test
