// The stored mail settings: defaults, the password protected at rest (and an
// older plain one still read), the relay account of the installation, and
// what the mail server dialog shows and stores.

#include "app/shell/mail_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/mail_server_fields.h"
#include "common/utf8_codec.h"
#include "tests/support/memory_registry.h"
#include "tests/support/sealing_password_protection.h"

namespace mv::test {
namespace {

// Relay values live in a subkey of the program key, so deleting the program key clears them too.
const std::wstring kRelayKey = RegPath(kProgramKey, L"Relay");

// Copies the characters' bytes unchanged; used for sealed passwords and for bytes that cannot be
// unsealed.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Whether `secret` appears anywhere in the stored bytes of a value, as UTF-16 or UTF-8.
bool ValueReveals(Registry& registry, const std::wstring& path, const std::wstring& name, const std::wstring& secret) {
  // A text value is searched as wide text. Any other value is read as binary and searched for the
  // secret's UTF-8 bytes, and a missing value gives empty bytes and so reveals nothing.
  if (const std::optional<std::wstring> text = registry.ReadText(path, name)) {
    return text->find(secret) != std::wstring::npos;
  }
  const std::vector<std::uint8_t> bytes = registry.ReadBinary(path, name).value_or(std::vector<std::uint8_t>{});
  const std::string utf8 = ToUtf8(secret);
  return std::search(bytes.begin(), bytes.end(), utf8.begin(), utf8.end()) != bytes.end();
}

// Every test gets a fresh in-memory registry and a password protection whose failure can be
// switched on through fails.
class MailSettingsTest : public ::testing::Test {
 protected:
  MailSettings Load() { return LoadMailSettings(registry_, protection_); }
  // Seals a password through the same protection object, so a case can store a protected value
  // without calling SaveMailSettings.
  std::vector<std::uint8_t> Sealed(const std::wstring& password) {
    return Bytes(*protection_.Protect(ToUtf8(password)));
  }

  MemoryRegistry registry_;
  SealingPasswordProtection protection_;
};

TEST_F(MailSettingsTest, LoadsWhatIsStoredInEitherPasswordForm) {
  struct Case {
    const char* what;
    std::function<void()> store;
    MailSettings expected;
  };
  // A binary password is opened through the protection, while a text one is read as it stands. A
  // binary value that cannot be opened, or a DWORD, counts as no password. A non-zero
  // InternalServer loads the same as the default. Relay values count only when Host is present,
  // and the other relay fields then keep their defaults.
  const Case cases[] = {
      {"fresh installation", [] {}, MailSettings{}},
      {"own server, password protected",
       [this] {
         registry_.WriteDword(kProgramKey, L"InternalServer", 0);
         registry_.WriteText(kProgramKey, L"SMTPServer", L"mail.example.org");
         registry_.WriteText(kProgramKey, L"SMTPPort", L"587");
         registry_.WriteText(kProgramKey, L"SMTPUser", L"m\u00FCller");
         registry_.WriteBinary(kProgramKey, L"SMTPPassword", Sealed(L"Gel\u00E4nde\u20AC"));
         registry_.WriteDword(kProgramKey, L"SMTPEncryption", 3);
       },
       MailSettings{.internalServer = false,
                    .server = L"mail.example.org",
                    .port = L"587",
                    .user = L"m\u00FCller",
                    .password = L"Gel\u00E4nde\u20AC",
                    .encryption = 3}},
      {"password left in the clear by an older version",
       [this] { registry_.WriteText(kProgramKey, L"SMTPPassword", L"alt-geheim"); },
       MailSettings{.password = L"alt-geheim"}},
      {"a protected password that does not open counts as missing",
       [this] { registry_.WriteBinary(kProgramKey, L"SMTPPassword", Bytes("damaged")); },
       MailSettings{}},
      {"a password of another type counts as missing",
       [this] { registry_.WriteDword(kProgramKey, L"SMTPPassword", 1234); },
       MailSettings{}},
      {"any non-zero InternalServer is true; an empty port stays empty",
       [this] {
         registry_.WriteDword(kProgramKey, L"InternalServer", 2);
         registry_.WriteText(kProgramKey, L"SMTPPort", L"");
       },
       MailSettings{.port = L""}},
      {"relay without a host is no relay",
       [this] {
         registry_.WriteText(kRelayKey, L"User", L"relay@example.org");
         registry_.WriteText(kRelayKey, L"Password", L"x");
       },
       MailSettings{}},
      {"relay with only a host",
       [this] { registry_.WriteText(kRelayKey, L"Host", L"relay.example.org"); },
       MailSettings{.relay = RelayAccount{.host = L"relay.example.org"}}},
      {"relay with every value, password protected",
       [this] {
         registry_.WriteText(kRelayKey, L"Host", L"relay.example.org");
         registry_.WriteText(kRelayKey, L"User", L"relay-user");
         registry_.WriteBinary(kRelayKey, L"Password", Sealed(L"relay-pass"));
         registry_.WriteText(kRelayKey, L"Sender", L"reports@example.org");
       },
       MailSettings{.relay = RelayAccount{.host = L"relay.example.org",
                                          .user = L"relay-user",
                                          .password = L"relay-pass",
                                          .sender = L"reports@example.org"}}},
      {"relay password in the clear",
       [this] {
         registry_.WriteText(kRelayKey, L"Host", L"relay.example.org");
         registry_.WriteText(kRelayKey, L"Password", L"plain");
       },
       MailSettings{.relay = RelayAccount{.host = L"relay.example.org", .password = L"plain"}}},
  };
  for (const Case& c : cases) {
    // Clearing the program key, and with it the relay subkey, keeps one case's values from leaking
    // into the next.
    registry_.DeleteTree(kProgramKey);
    c.store();
    EXPECT_EQ(Load(), c.expected) << c.what;
  }
}

TEST_F(MailSettingsTest, SavesEveryValueAndNeverThePasswordInTheClear) {
  // A plain password and a relay host are stored first, to show that saving replaces the first and
  // leaves the second alone.
  registry_.WriteText(kProgramKey, L"SMTPPassword", L"alt-geheim");
  registry_.WriteText(kRelayKey, L"Host", L"relay.example.org");
  const MailSettings own{.internalServer = false,
                         .server = L"smtp.example.org",
                         .port = L"465",
                         .user = L"ich",
                         .password = L"neu-geheim \u00DF",
                         .encryption = 1};
  // Saving writes the program key's values; the relay subkey keeps only what was there before.
  ASSERT_TRUE(SaveMailSettings(registry_, protection_, own));

  EXPECT_EQ(registry_.ReadDword(kProgramKey, L"InternalServer"), 0u);
  EXPECT_EQ(registry_.ReadText(kProgramKey, L"SMTPPort"), L"465") << "the port is stored as text";
  EXPECT_EQ(registry_.ReadDword(kProgramKey, L"SMTPEncryption"), 1u);
  EXPECT_EQ(registry_.ValueKind(kProgramKey, L"SMTPPassword"), RegValueKind::Binary)
      << "the old plain value is replaced by the protected one";
  EXPECT_FALSE(ValueReveals(registry_, kProgramKey, L"SMTPPassword", L"neu-geheim"));
  MailSettings expected = own;
  expected.relay = RelayAccount{.host = L"relay.example.org"};
  // Loading reads the relay back from the registry, so the expected value gains it although own
  // has none.
  EXPECT_EQ(Load(), expected);
  EXPECT_EQ(registry_.ValueNames(kRelayKey), std::vector<std::wstring>{L"Host"}) << "the relay is not written";
}

TEST_F(MailSettingsTest, AnEmptyPasswordIsStoredEmpty) {
  // An empty password is not sealed but stored as an empty text value, and it loads back empty.
  ASSERT_TRUE(SaveMailSettings(registry_, protection_, MailSettings{.password = L""}));
  EXPECT_EQ(registry_.ReadText(kProgramKey, L"SMTPPassword"), L"");
  EXPECT_EQ(Load().password, L"");
}

TEST_F(MailSettingsTest, WhenProtectionFailsThePasswordIsNotStoredAndSavingFails) {
  registry_.WriteBinary(kProgramKey, L"SMTPPassword", Sealed(L"vorher"));
  protection_.fails = true;
  // The save reports failure but still writes the other values. The previously sealed password
  // stays in place, and the new one appears nowhere in the clear.
  EXPECT_FALSE(SaveMailSettings(registry_, protection_, MailSettings{.server = L"s", .password = L"nachher"}));
  EXPECT_FALSE(ValueReveals(registry_, kProgramKey, L"SMTPPassword", L"nachher"));
  protection_.fails = false;
  EXPECT_EQ(Load().password, L"vorher");
  EXPECT_EQ(Load().server, L"s") << "the other values are still written";
}

TEST_F(MailSettingsTest, ARefusedWriteFailsTheSave) {
  // A registry that starts refusing writes partway through makes the whole save report failure.
  registry_.FailWritesAfter(2);
  EXPECT_FALSE(SaveMailSettings(registry_, protection_, MailSettings{.password = L"p"}));
}

TEST(MailServerFields, ShowTheStoredValuesWithTheDialogsDefaults) {
  struct Case {
    MailSettings stored;
    MailServerFields shown;
  };
  // Missing fields show the dialog's defaults: the internal server and port 25. An empty stored
  // port stays empty, and an encryption outside 0 to 3, such as 4 or -1, shows as 0.
  const Case cases[] = {
      {MailSettings{}, MailServerFields{.internalServer = true, .port = L"25", .encryption = 0}},
      {MailSettings{.internalServer = false,
                    .server = L"smtp.example.org",
                    .port = L"587",
                    .user = L"u",
                    .password = L"p",
                    .encryption = 3},
       MailServerFields{.internalServer = false,
                        .server = L"smtp.example.org",
                        .port = L"587",
                        .user = L"u",
                        .password = L"p",
                        .encryption = 3}},
      {MailSettings{.port = L""}, MailServerFields{.port = L"", .encryption = 0}},
      {MailSettings{.encryption = 4}, MailServerFields{.port = L"25", .encryption = 0}},
      {MailSettings{.encryption = -1}, MailServerFields{.port = L"25", .encryption = 0}},
  };
  // Streaming the encryption value tells the failing case apart.
  for (const Case& c : cases) EXPECT_EQ(FieldsOfMailSettings(c.stored), c.shown) << c.stored.encryption;
}

TEST(MailServerFields, OkStoresEveryFieldAsTyped) {
  // Empty strings typed into the dialog stay empty strings rather than becoming missing values.
  const MailServerFields typed{.internalServer = false, .server = L"h", .port = L"", .user = L"", .password = L"",
                               .encryption = 2};
  EXPECT_EQ(MailSettingsOfFields(typed), (MailSettings{.internalServer = false,
                                                       .server = L"h",
                                                       .port = L"",
                                                       .user = L"",
                                                       .password = L"",
                                                       .encryption = 2}));
  // Converting back gives the same fields, so the dialog shows what it stored.
  EXPECT_EQ(FieldsOfMailSettings(MailSettingsOfFields(typed)), typed);
}

}  // namespace
}  // namespace mv::test
