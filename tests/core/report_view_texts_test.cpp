/*
 * Checks the texts of the report view: counts grouped with dots, the succeeded count with a share
 * in the locale's format, durations in minutes and seconds, the warnings tab caption, and the tree
 * items with their colours. Texts from NamedStrings appear in the expectations as S followed by a
 * number.
 */
#include <gtest/gtest.h>

#include "app/report/report_view.h"
#include "tests/support/named_strings.h"

namespace mv::test {
namespace {

TEST(ReportViewTexts, CountsAreGroupedWithDotsWhateverTheLocale) {
  const struct {
    double count;
    const wchar_t* expected;
  } cases[] = {
      {0, L"0"},       {7, L"7"},         {999, L"999"},           {1000, L"1.000"},
      {12345, L"12.345"}, {999999, L"999.999"}, {1234567, L"1.234.567"}, {1e12, L"1.000.000.000.000"},
  };
  // The 1e12 case shows that counts are doubles and keep every group beyond the 32-bit range.
  for (const auto& c : cases) EXPECT_EQ(DottedCount(c.count), c.expected) << c.count;
}

TEST(ReportViewTexts, SucceededCountGetsAPercentageOnlyWhenSomethingWasToUpdate) {
  FixedSeparatorNumberFormat german(L".", L",");
  FixedSeparatorNumberFormat english(L",", L".");
  const struct {
    double succeeded, toUpdate;
    NumberFormat* locale;
    const wchar_t* expected;
  } cases[] = {
      {0, 0, &german, L"0"},
      {1500, 0, &german, L"1.500"},
      {1, 3, &german, L"1 (33,33%)"},
      {2, 3, &english, L"2 (66.67%)"},
      {4, 4, &german, L"4 (100,00%)"},
      {0, 5, &german, L"0 (0,00%)"},
      // The share uses the locale's separators, the count always dots.
      {1200000, 1000000, &english, L"1.200.000 (120.00%)"},
      {1200000, 1000000, &german, L"1.200.000 (120,00%)"},
  };
  for (const auto& c : cases) {
    // 1 of 3 gives 33,33% with two decimals, and 1200000 of 1000000 gives 120.00%, so a share
    // above 100 is printed unchanged.
    EXPECT_EQ(SucceededText(c.succeeded, c.toUpdate, *c.locale), c.expected) << c.succeeded << " of " << c.toUpdate;
  }
}

TEST(ReportViewTexts, DurationNamesMinutesAndSeconds) {
  const LangStrings texts = NamedStrings();
  // 125500 ms is 125.5 s, which gives 2 minutes and 5 seconds with the half second dropped;
  // likewise 10859999 ms gives 180 minutes and 59 seconds.
  EXPECT_EQ(DurationText(DurationOf(125500), texts), L"2 S168, 5 S169");
  EXPECT_EQ(DurationText(DurationOf(0), texts), L"0 S168, 0 S169");
  // Minutes go on past an hour: there is no hour unit.
  EXPECT_EQ(DurationText(DurationOf(3 * 3600000 + 59999), texts), L"180 S168, 59 S169");
}

TEST(ReportViewTexts, WarningsTabCaptionFramesTheDottedCount) {
  const LangStrings texts = NamedStrings();
  // The count sits directly between the two strings with no spaces, grouped with a dot from a
  // thousand up.
  EXPECT_EQ(WarningsTabCaption(0, texts), L"S1080S109");
  EXPECT_EQ(WarningsTabCaption(2500, texts), L"S1082.500S109");
}

TEST(ReportTree, EachKindHasItsColourAndDetailLines) {
  const LangStrings texts = NamedStrings();
  const std::vector<ReportEntry> entries{
      {ReportEntryKind::Deletion, L"C:\\c-deleted.txt", L"01.01.2026 10:00", L""},
      {ReportEntryKind::NewFile, L"C:\\a-new.txt", L"02.01.2026 11:00", L"-"},
      {ReportEntryKind::UpdatedFile, L"C:\\b-changed.txt", L"03.01.2026 12:00", L"28.12.2025 09:30"},
  };
  // The items come sorted by path, not in entry order. An updated file gets two detail lines, its
  // new time under S114 and its old time under S116. A deletion shows its single time under S116.
  const std::vector<ReportTreeItem> expected{
      {L"C:\\a-new.txt", ReportEntryKind::NewFile, {L"S114: 02.01.2026 11:00"}},
      {L"C:\\b-changed.txt",
       ReportEntryKind::UpdatedFile,
       {L"S114: 03.01.2026 12:00", L"S116: 28.12.2025 09:30"}},
      {L"C:\\c-deleted.txt", ReportEntryKind::Deletion, {L"S116: 01.01.2026 10:00"}},
  };
  EXPECT_EQ(ReportTreeItems(entries, texts), expected);

  EXPECT_EQ(ColourOf(ReportEntryKind::NewFile), 0x008000u);
  EXPECT_EQ(ColourOf(ReportEntryKind::UpdatedFile), 0xE38700u);
  EXPECT_EQ(ColourOf(ReportEntryKind::Deletion), 0x0000FFu);
}

TEST(ReportTree, SortsByPathWithoutRegardToCase) {
  const auto entry = [](const wchar_t* path) {
    return ReportEntry{ReportEntryKind::NewFile, path, L"t", L"-"};
  };
  const std::vector<ReportEntry> entries{entry(L"d:\\b.txt"), entry(L"D:\\C.txt"), entry(L"D:\\a.txt"),
                                         entry(L"d:\\A.TXT"), entry(L"D:\\\u00C4.txt")};
  std::vector<std::wstring> paths;
  for (const ReportTreeItem& item : ReportTreeItems(entries, NamedStrings())) paths.push_back(item.path);
  // Paths equal but for case keep the report's order.
  EXPECT_EQ(paths, (std::vector<std::wstring>{L"D:\\a.txt", L"d:\\A.TXT", L"d:\\b.txt", L"D:\\C.txt", L"D:\\\u00C4.txt"}));
}

TEST(ReportTree, NoEntriesGiveNoItems) { EXPECT_TRUE(ReportTreeItems({}, NamedStrings()).empty()); }

}  // namespace
}  // namespace mv::test
