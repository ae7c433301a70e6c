/*
 * Tests number formatting with fixed group and decimal separators, including rounding and sign,
 * and the plain text of whole counters.
 */
#include <gtest/gtest.h>

#include "common/number_format.h"

namespace mv::test {
namespace {

TEST(FixedSeparatorNumberFormat, GroupsByThreeAndRounds) {
  FixedSeparatorNumberFormat german{L".", L","};
  const struct {
    double value;
    int decimals;
    const wchar_t* text;
  } cases[] = {
      {0, 2, L"0,00"},
      {999, 0, L"999"},
      {1000, 0, L"1.000"},
      {999.999, 2, L"1.000,00"},  // rounding carries into a new group
      {1234567.891, 2, L"1.234.567,89"},
      {123456, 2, L"123.456,00"},
      {-1234.5, 2, L"-1.234,50"},
      {-12, 0, L"-12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(german.Grouped(c.value, c.decimals), c.text) << c.value;
  }
  // The separators come from the constructor: with comma and dot swapped, the same grouping yields
  // 1,234,567.5.
  EXPECT_EQ(FixedSeparatorNumberFormat(L",", L".").Grouped(1234567.5, 1), L"1,234,567.5");
}

TEST(WholeNumberText, PrintsCountersWithoutSeparators) {
  EXPECT_EQ(WholeNumberText(0), L"0");
  EXPECT_EQ(WholeNumberText(1234567), L"1234567");
  EXPECT_EQ(WholeNumberText(-3), L"-3");
}

}  // namespace
}  // namespace mv::test
