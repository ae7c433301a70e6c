/*
 * Tests how passwords are stored and read back. StorePassword protects the text through the given
 * protection object and marks the result with kProtectedPasswordPrefix. ReadStoredPassword reads
 * that form and also the older Base64 form made by EncodeStoredPassword; damaged or unrecognised
 * text reads as empty. SealingPasswordProtection drives the tests, and its fails flag makes
 * protection fail. IsBase64Text decides what counts as the old form.
 */
#include "app/fs/stored_password.h"

#include <gtest/gtest.h>

#include <string>

#include "app/fs/base64.h"
#include "app/fs/coder.h"
#include "tests/support/sealing_password_protection.h"

namespace mv::test {
namespace {

// Widens byte by byte, so it is only correct for ASCII input such as Base64 output.
std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

TEST(StoredPassword, IsWrittenProtectedAndReadsBack) {
  SealingPasswordProtection protection;
  // The passwords run from one ASCII letter to letters beyond ASCII, the euro sign, CJK
  // characters, a space and a character outside the Basic Multilingual Plane, so the round trip
  // must keep surrogate pairs intact.
  for (const std::wstring password :
       {L"x", L"geheim", L"Gel\u00E4nde-\u00DF\u20AC7", L"\U0001F511 \u65E5\u672C:pass word"}) {
    const std::wstring stored = StorePassword(password, protection);
    EXPECT_TRUE(stored.starts_with(kProtectedPasswordPrefix)) << stored;
    EXPECT_EQ(stored.find(password), std::wstring::npos) << "the plain text shows";
    // The narrowing copy truncates each wide character; it only serves to show that the stored
    // text is not the old encoding.
    EXPECT_NE(stored, EncodeStoredPassword(std::string(password.begin(), password.end())));
    EXPECT_EQ(ReadStoredPassword(stored, protection), password);
  }
}

// Both an empty password and a failing protection store an empty value rather than any unprotected
// encoding.
TEST(StoredPassword, NothingIsStoredWithoutProtection) {
  SealingPasswordProtection protection;
  EXPECT_EQ(StorePassword(L"", protection), L"");
  protection.fails = true;
  EXPECT_EQ(StorePassword(L"geheim", protection), L"") << "never a weaker form instead";
}

TEST(StoredPassword, TheOldScrambledFormStillReads) {
  SealingPasswordProtection protection;
  EXPECT_EQ(ReadStoredPassword(EncodeStoredPassword("geheim"), protection), L"geheim");
  EXPECT_EQ(ReadStoredPassword(EncodeStoredPassword("Gel\xE4nde"), protection), L"Gel\u00E4nde");
  EXPECT_EQ(ReadStoredPassword(L"", protection), L"");
}

TEST(StoredPassword, ADamagedValueReadsAsEmpty) {
  SealingPasswordProtection protection;
  const std::wstring stored = StorePassword(L"geheim", protection);
  const std::wstring prefix(kProtectedPasswordPrefix);
  const std::wstring damaged[] = {
      prefix,                                       // no blob
      prefix + L"@@@@",                             // not Base64
      prefix + L"QUJD",                             // a blob that does not open ("ABC")
      prefix + Wide(EncodeBase64("SEAL\xBF\xFF")),  // opens to bytes that are not UTF-8
      stored.substr(0, stored.size() - 1),          // cut
      L"dpapi:" + stored.substr(prefix.size()),     // another prefix is no form at all
      L"abc",                                       // neither form
      L"Gel\u00E4nde",                              // neither form
  };
  // Each damaged or foreign text must read as empty, never as partial or garbled text.
  for (const std::wstring& text : damaged) EXPECT_EQ(ReadStoredPassword(text, protection), L"") << text;
}

TEST(StoredPassword, TheTwoFormsCannotBeMistaken) {
  SealingPasswordProtection protection;
  const std::wstring stored = StorePassword(L"geheim", protection);
  const std::string ascii(stored.begin(), stored.end());
  // Because protected text never passes as Base64 and the old encoding never begins with the
  // prefix, the reader can choose the form by the prefix alone.
  EXPECT_FALSE(IsBase64Text(ascii)) << "a protected text never passes as the old form";
  EXPECT_FALSE(EncodeStoredPassword("DPAPI:").starts_with(kProtectedPasswordPrefix));
}

// Valid text has a length that is a multiple of four, with at most two '=' and only at the end.
// "QQ=" fails on its length, "Q===" on having three pads, "QU=D" on an inner pad, "QU:D" on a
// foreign character and "====" on holding nothing but pads; the empty text counts as valid.
TEST(Base64Text, AcceptsOnlyWhatTheEncoderGives) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {{"", true},     {"QQ==", true},  {"QUI=", true},  {"QUJD", true},  {"QUJDRA==", true},
                        {"QQ=", false}, {"Q===", false}, {"QU=D", false}, {"QU:D", false}, {"====", false}};
  for (const Case& c : cases) EXPECT_EQ(IsBase64Text(c.text), c.valid) << c.text;
}

}  // namespace
}  // namespace mv::test
