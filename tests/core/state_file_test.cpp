/*
 * Checks the text form of the state file. It covers how a time stamp is written and read, how a
 * list of paths and stamps becomes UTF-8 bytes and back, and which damaged files are rejected.
 * FormatStateDate and ParseStateDate handle one number with a decimal comma. EncodeStateFile and
 * DecodeStateFile wrap them in a byte-order mark and pairs of path and stamp lines. One test
 * checks that a stored stamp still compares equal to the exact one under MyCompareDateTime, and
 * the UTF-8 codec used for paths is checked last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/run/state_file.h"
#include "app/run/time_compare.h"
#include "common/utf8_codec.h"

namespace mv::test {
namespace {

// Three entries sorted without regard to case ("c:\zeta" between "C:\Daten"
// and "D:\"), one with an umlaut, German decimal commas.
const std::string kFixture =
    "\xEF\xBB\xBF"
    "C:\\Daten\\Br\xC3\xBC" "cke.txt\r\n45000,5\r\n"
    "c:\\zeta\\a.txt\r\n46001,1234567891\r\n"
    "D:\\Sicherung\\x.doc\r\n46000\r\n";

// Built in a different order from kFixture, yet its encoding matches the fixture: the list keeps
// its entries sorted without regard to letter case.
StateList FixtureList() {
  return StateList{{L"D:\\Sicherung\\x.doc", 46000.0},
                   {L"C:\\Daten\\Brücke.txt", 45000.5},
                   {L"c:\\zeta\\a.txt", 46001.1234567891}};
}

// Stamps keep 15 significant digits, drop trailing zeros, and whole numbers get no comma. Example:
// 45123.456789012345678 has 5 digits before the point, so 10 remain after it, giving
// 45123,4567890123. Rounding can carry, so 99999.999999999995 becomes 100000. 0.000001 and 1e15
// switch to the exponent form, written with no plus sign and no leading zeros.
TEST(StateFileText, DatesAreWrittenWithFifteenDigitsAndADecimalComma) {
  struct Case {
    double date;
    const wchar_t* text;
  };
  const Case cases[] = {
      {45000.5, L"45000,5"},
      {46000.0, L"46000"},
      {0.0, L"0"},
      {-1.0, L"-1"},
      {-1.25, L"-1,25"},
      {0.1, L"0,1"},
      {45123.456789012345678, L"45123,4567890123"},
      {46000.99999999999999, L"46001"},
      {99999.999999999995, L"100000"},
      {0.00001, L"0,00001"},
      {0.000001, L"1E-6"},
      {0.0000015, L"1,5E-6"},
      {123456789012345.0, L"123456789012345"},
      {1e15, L"1E15"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatStateDate(c.date), c.text) << c.date;
}

// Only a comma separates the fraction. Spaces around the number, a plus sign, a missing side of
// the comma, and an exponent in either letter case are accepted. A point, a grouping point,
// blanks, several commas, an incomplete exponent, nan, inf, inner spaces and a value beyond double
// range all give nullopt.
TEST(StateFileText, DatesAreReadWithADecimalComma) {
  struct Case {
    const wchar_t* text;
    std::optional<double> date;
  };
  const Case cases[] = {
      {L"45000,5", 45000.5}, {L" 45000,5 ", 45000.5}, {L"46000", 46000.0}, {L"-1,25", -1.25}, {L"+3", 3.0},
      {L",5", 0.5},          {L"5,", 5.0},            {L"1E-6", 1e-6},     {L"1,5e3", 1500.0},
      {L"45000.5", {}},      {L"45.000,5", {}},       {L"", {}},           {L"  ", {}},        {L"abc", {}},
      {L"1,2,3", {}},        {L"1E", {}},             {L"nan", {}},        {L"inf", {}},       {L"E5", {}},
      {L"4 5", {}},          {L"1E999", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseStateDate(c.text), c.date) << std::string(c.text, c.text + wcslen(c.text));
}

TEST(StateFileText, EveryTimeStampThatReadsIsWrittenSoThatItReadsAgain) {
  // Rounded to 15 digits the largest doubles would lie beyond the double
  // range; they are written as the largest 15-digit number within it.
  const double largest = std::numeric_limits<double>::max();
  const double smallest = std::numeric_limits<double>::denorm_min();
  struct Case {
    double date;
    const wchar_t* text;
  };
  const Case cases[] = {
      {largest, L"1,79769313486231E308"},
      {-largest, L"-1,79769313486231E308"},
      {std::nextafter(1.797693134862315e308, 0.0), L"1,79769313486231E308"},
      {1.79769313486231e308, L"1,79769313486231E308"},
      {1.7976931348623e308, L"1,7976931348623E308"},
      {smallest, L"4,94065645841247E-324"},
  };
  // Each value is checked twice: first for its exact text, then that this text parses back within
  // a relative 1e-14 of the value.
  for (const Case& c : cases) {
    EXPECT_EQ(FormatStateDate(c.date), c.text) << c.date;
    const std::optional<double> again = ParseStateDate(FormatStateDate(c.date));
    ASSERT_TRUE(again) << c.date;
    EXPECT_NEAR(*again, c.date, std::fabs(c.date) * 1e-14) << c.date;
  }
  // A file may hold more than 15 digits. The stamp read from it is written with 15 and reads back
  // as 1.79769313486231e308 rather than failing.
  const std::string file = "\xEF\xBB\xBF" "C:\\a\r\n1,7976931348623157E308\r\n";
  const std::optional<StateList> list = DecodeStateFile(file);
  ASSERT_TRUE(list);
  EXPECT_EQ(DecodeStateFile(EncodeStateFile(*list)), (StateList{{L"C:\\a", 1.79769313486231e308}}))
      << "a list read from a file is saved so that it reads again";
}

// An empty list is just the byte-order mark. Entries with an empty path, or a path holding a line
// break, are left out; read back, the first would end the list and the second would split the line
// pairs.
TEST(StateFileText, EncodesTheListByteForByteInListOrder) {
  EXPECT_EQ(EncodeStateFile(FixtureList()), kFixture);
  EXPECT_EQ(EncodeStateFile(StateList{}), "\xEF\xBB\xBF");
  EXPECT_EQ(EncodeStateFile(StateList{{L"", 1.0}, {L"a\r\nb", 2.0}}), "\xEF\xBB\xBF")
      << "paths that could not be read back are left out";
}

// Both the mark alone and zero bytes decode to an empty list, not to a rejection.
TEST(StateFileText, DecodesTheFixtureAndRoundTrips) {
  const std::optional<StateList> list = DecodeStateFile(kFixture);
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, FixtureList());
  EXPECT_EQ(EncodeStateFile(*list), kFixture);
  EXPECT_EQ(DecodeStateFile("\xEF\xBB\xBF"), StateList{});
  EXPECT_EQ(DecodeStateFile(""), StateList{});
}

// Line ends may be CRLF or LF, and the last one may be missing. An empty path line ends the list,
// so the broken stamp after it is never read. Paths differing only in case form one entry, and the
// first spelling read is kept.
TEST(StateFileText, ReadingIsLenientAboutLineEndsAndStopsAtAnEmptyPath) {
  struct Case {
    const char* what;
    std::string bytes;
    StateList expected;
  };
  const Case cases[] = {
      {"no byte-order mark", "C:\\a\r\n1,5\r\n", {{L"C:\\a", 1.5}}},
      {"LF line ends", "\xEF\xBB\xBF" "C:\\a\n1,5\nC:\\b\n2\n", {{L"C:\\a", 1.5}, {L"C:\\b", 2.0}}},
      {"no line end at the end", "\xEF\xBB\xBF" "C:\\a\r\n1,5", {{L"C:\\a", 1.5}}},
      {"an empty path line ends the list", "C:\\a\r\n1\r\n\r\nC:\\b\r\nkaputt\r\n", {{L"C:\\a", 1.0}}},
      {"the first of two spellings is kept", "C:\\A\r\n1\r\nc:\\a\r\n2\r\n", {{L"C:\\A", 1.0}}},
  };
  for (const Case& c : cases) {
    const std::optional<StateList> list = DecodeStateFile(c.bytes);
    ASSERT_TRUE(list) << c.what;
    EXPECT_EQ(*list, c.expected) << c.what;
    // For the one-entry cases the stored path is compared as written, which checks the kept
    // spelling itself.
    if (c.expected.size() == 1) {
      EXPECT_EQ(list->begin()->first, c.expected.begin()->first) << c.what;
    }
  }
}

// Any of these makes the whole result nullopt rather than a shortened list: a point in a stamp, a
// path with no stamp line, an empty stamp, bytes that are not valid UTF-8, or a character cut off
// at the end.
TEST(StateFileText, ADamagedFileIsRejected) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"a point as decimal separator", "\xEF\xBB\xBF" "C:\\a\r\n45000.5\r\n"},
      {"a path without its time stamp", "\xEF\xBB\xBF" "C:\\a\r\n1\r\nC:\\b\r\n"},
      {"an empty time stamp", "\xEF\xBB\xBF" "C:\\a\r\n\r\n"},
      {"ANSI text instead of UTF-8", "\xEF\xBB\xBF" "C:\\Br\xFC" "cke\r\n1\r\n"},
      {"a file cut inside a character", "\xEF\xBB\xBF" "C:\\Br\xC3"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeStateFile(c.bytes), std::nullopt) << c.what;
}

TEST(StateFileText, AStoredTimeStampStillCountsAsUnchanged) {
  // 15 digits keep about 10 microseconds of a file time of our years; with no
  // tolerance the comparison must still see the file as unchanged.
  const TimeRules strict{0.0, SummerWinterShift::Ignore};
  // Each value has more digits than 15 keep, so the stored stamp differs from it. Even so, the
  // comparison with zero tolerance must return 0.
  for (const double date : {46000.123456789012, 45999.99999999999, 46123.500000004949}) {
    const std::optional<double> stored = ParseStateDate(FormatStateDate(date));
    ASSERT_TRUE(stored);
    EXPECT_NE(*stored, date);
    EXPECT_EQ(MyCompareDateTime(*stored, date, strict), 0) << date;
  }
}

// The text holds characters of one to four UTF-8 bytes. An unpaired surrogate is written as
// U+FFFD, while FromUtf8 rejects every sequence in the malformed list with nullopt instead of
// replacing it.
TEST(Utf8Codec, ConvertsEveryPlaneAndRejectsMalformedBytes) {
  const std::wstring text = L"a\u00e4\u20ac\U0001F600";
  const std::string bytes = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";
  EXPECT_EQ(ToUtf8(text), bytes);
  EXPECT_EQ(FromUtf8(bytes), text);
  EXPECT_EQ(ToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD") << "unpaired surrogate";
  const char* malformed[] = {"\xC0\x80", "\xED\xA0\x80", "\xF5\x80\x80\x80", "\xE2\x82", "\x80", "\xF4\x90\x80\x80"};
  for (const char* m : malformed) EXPECT_EQ(FromUtf8(m), std::nullopt) << m;
}

}  // namespace
}  // namespace mv::test
