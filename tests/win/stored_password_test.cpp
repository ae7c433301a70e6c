// Network-drive passwords stored with DPAPI for the current user, and the
// scrambled form of earlier versions still read.

#include "app/fs/stored_password_win.h"

#include <gtest/gtest.h>

#include <string>

#include "app/fs/coder.h"
#include "common/ansi_codec_win.h"

namespace mv::test {
namespace {

TEST(StoredPasswordDpapi, RoundTripsAndNeverShowsThePassword) {
  for (const std::wstring password : {L"geheim", L"Gel\u00E4nde-\u00DF\u20AC7", L"\U0001F511 \u65E5\u672C pass:word"}) {
    const std::wstring stored = StorePassword(password);
    ASSERT_TRUE(stored.starts_with(kProtectedPasswordPrefix)) << stored;
    EXPECT_EQ(stored.find(password), std::wstring::npos);
    EXPECT_NE(stored, EncodeStoredPassword(ToAnsi(password)));
    EXPECT_EQ(ReadStoredPassword(stored), password);
    // DPAPI salts every blob, so the same password never gives the same text.
    EXPECT_NE(StorePassword(password), stored);
  }
}

TEST(StoredPasswordDpapi, AnOldScrambledValueStillReads) {
  EXPECT_EQ(ReadStoredPassword(EncodeStoredPassword("geheim")), L"geheim");
  EXPECT_EQ(ReadStoredPassword(EncodeStoredPassword(ToAnsi(L"S\u00FC\u00DF"))), L"S\u00FC\u00DF");
}

TEST(StoredPasswordDpapi, ADamagedValueReadsAsEmpty) {
  const std::wstring stored = StorePassword(L"geheim");
  // One character changed in the blob's encrypted data, and one in its closing signature.
  const auto changedAt = [&stored](std::size_t fromEnd) {
    std::wstring changed = stored;
    wchar_t& c = changed[changed.size() - fromEnd];
    c = c == L'A' ? L'B' : L'A';
    return changed;
  };
  const std::wstring damaged[] = {
      changedAt(40),
      changedAt(8),
      stored.substr(0, stored.size() - 4),
      std::wstring(kProtectedPasswordPrefix) + L"QUJD",
      std::wstring(kProtectedPasswordPrefix),
      L"not a password",
  };
  for (const std::wstring& text : damaged) EXPECT_EQ(ReadStoredPassword(text), L"") << text;
}

}  // namespace
}  // namespace mv::test
