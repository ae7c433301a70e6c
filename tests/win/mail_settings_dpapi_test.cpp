// Mail settings with the real DPAPI: the password round-trips, is stored
// protected, and a plain one of an older version still reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/fs/stored_password_win.h"
#include "app/shell/mail_settings.h"
#include "common/utf8_codec.h"
#include "tests/support/memory_registry.h"

namespace mv::test {
namespace {

TEST(MailSettingsDpapi, ThePasswordRoundTripsProtectedForTheUser) {
  MemoryRegistry registry;
  DpapiPasswordProtection protection;
  // The three passwords are plain ASCII, Latin letters with ß and €, and one with a character
  // outside the Basic Multilingual Plane followed by CJK characters.
  for (const std::wstring password : {L"geheim", L"Gel\u00E4nde-\u00DF\u20AC7", L"\U0001F511 \u65E5\u672C"}) {
    ASSERT_TRUE(SaveMailSettings(registry, protection, MailSettings{.internalServer = false, .password = password}));
    // A protected password is stored as a binary value, not as text.
    ASSERT_EQ(registry.ValueKind(kProgramKey, L"SMTPPassword"), RegValueKind::Binary);
    const std::vector<std::uint8_t> blob = *registry.ReadBinary(kProgramKey, L"SMTPPassword");
    const std::string utf8 = ToUtf8(password);
    // The blob must not contain the password's UTF-8 bytes anywhere, so the password is not stored
    // in plain form.
    EXPECT_EQ(std::search(blob.begin(), blob.end(), utf8.begin(), utf8.end()), blob.end());
    EXPECT_EQ(LoadMailSettings(registry, protection).password, password);
  }
}

TEST(MailSettingsDpapi, APlainPasswordStillReadsAndABrokenBlobDoesNot) {
  MemoryRegistry registry;
  DpapiPasswordProtection protection;
  // A text value written by an older version is read as it stands.
  registry.WriteText(kProgramKey, L"SMTPPassword", L"alt");
  EXPECT_EQ(LoadMailSettings(registry, protection).password, L"alt");

  ASSERT_TRUE(SaveMailSettings(registry, protection, MailSettings{.password = L"neu"}));
  std::vector<std::uint8_t> blob = *registry.ReadBinary(kProgramKey, L"SMTPPassword");
  // Flipping bits in one byte of the protected blob makes DPAPI reject it, so the load gives no
  // password.
  blob[blob.size() - 8] ^= 0x55;
  registry.WriteBinary(kProgramKey, L"SMTPPassword", blob);
  EXPECT_EQ(LoadMailSettings(registry, protection).password, std::nullopt);
}

}  // namespace
}  // namespace mv::test
