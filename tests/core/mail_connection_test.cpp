/*
 * Checks how ResolveMailConnection turns stored mail settings and an action's sender address into
 * either a connection or a setup error, and how ParseMailPort reads port text. Relay builds
 * settings that use the installation's relay account. Own builds settings for the user's own
 * server that still carry that relay account. Every table case runs through one loop that compares
 * either the connection's fields or the error, and a case with no expected port stands for a
 * failure.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/shell/mail_connection.h"

namespace mv::test {
namespace {

const RelayAccount kRelay{L"relay.example.net", L"relay-user", L"relay-secret", L"reports@relay.example.net"};

// The default argument gives a complete relay account; passing std::nullopt gives relay mode with
// no account at all.
MailSettings Relay(std::optional<RelayAccount> relay = kRelay) {
  MailSettings s;
  s.internalServer = true;
  s.relay = std::move(relay);
  return s;
}

// Encryption is the stored number, which the cases below resolve as 0 none, 1 SSL, 2 TLS 1.0 and 3
// TLS 1.2.
MailSettings Own(std::optional<std::wstring> port, int encryption, std::optional<std::wstring> server = L"smtp.example.org") {
  MailSettings s;
  s.internalServer = false;
  s.server = std::move(server);
  s.port = std::move(port);
  s.user = L"me";
  s.password = L"pw";
  s.encryption = encryption;
  s.relay = kRelay;
  return s;
}

struct ChoiceCase {
  const char* name;
  MailSettings settings;
  std::wstring actionSender;
  // Expected: a connection's port, TLS, version and sender, or a failure.
  std::optional<std::uint16_t> port;
  // Failure cases list these defaults, but the loop ignores tls, version and sender whenever no
  // port is expected.
  MailTls tls = MailTls::None;
  MailTlsVersion version = MailTlsVersion::Negotiated;
  std::wstring sender;
  // Compared only for cases without an expected port.
  MailSetupError error = MailSetupError::NoRelayAccount;
};

TEST(MailConnection, ResolvesTheSettingsIntoPortTlsAndSender) {
  constexpr auto kNone = MailTls::None;
  constexpr auto kImplicit = MailTls::Implicit;
  constexpr auto kStart = MailTls::StartTls;
  constexpr auto kAny = MailTlsVersion::Negotiated;
  constexpr auto k10 = MailTlsVersion::Tls10;
  constexpr auto k12 = MailTlsVersion::Tls12;
  const std::wstring own = L"me@example.org";
  const std::wstring relaySender = kRelay.sender;
  // Own always fills the relay, so it is reset here to build the one case where no sender can be
  // found.
  MailSettings ownWithoutRelay = Own(L"587", 1);
  ownWithoutRelay.relay.reset();
  // Relay mode always yields port 465, implicit TLS 1.2 and the relay's sender, even when the
  // action names a From. On an own server SSL is implicit on 465 and STARTTLS on any other port;
  // for example, Own(L"587", 1) gives 587 with STARTTLS. A missing port means 587, and an empty
  // From falls back to the relay's sender.
  const ChoiceCase cases[] = {
      {"relay: 465, implicit TLS 1.2, relay sender even with a From", Relay(), own, 465, kImplicit, k12, relaySender},
      {"relay without a configured account fails", Relay(std::nullopt), L"", std::nullopt, kNone, kAny, L"",
       MailSetupError::NoRelayAccount},
      {"relay with an empty host fails", Relay(RelayAccount{L"", L"u", L"p", L"a@b.c"}), L"", std::nullopt, kNone,
       kAny, L"", MailSetupError::NoRelayAccount},
      {"own server, no encryption, any port", Own(L"465", 0), own, 465, kNone, kAny, own},
      {"own server, SSL on 465: implicit", Own(L"465", 1), own, 465, kImplicit, kAny, own},
      {"own server, SSL on 587: STARTTLS", Own(L"587", 1), own, 587, kStart, kAny, own},
      {"own server, TLS 1.0 on 25", Own(L"25", 2), own, 25, kStart, k10, own},
      {"own server, TLS 1.2 on 2525", Own(L"2525", 3), own, 2525, kStart, k12, own},
      {"an unknown encryption value negotiates", Own(L"587", 7), own, 587, kStart, kAny, own},
      {"a negative encryption value means none", Own(L"587", -1), own, 587, kNone, kAny, own},
      {"no stored port: 587", Own(std::nullopt, 1), own, 587, kStart, kAny, own},
      {"no From: the relay's sender", Own(L"587", 0), L"", 587, kNone, kAny, relaySender},
      {"no From and no relay account fails", ownWithoutRelay, L"", std::nullopt, kNone, kAny, L"",
       MailSetupError::NoSender},
      {"empty port fails", Own(L"", 1), own, std::nullopt, kNone, kAny, L"", MailSetupError::BadPort},
      {"non-numeric port fails", Own(L"smtp", 1), own, std::nullopt, kNone, kAny, L"", MailSetupError::BadPort},
      {"missing server fails", Own(L"587", 1, std::nullopt), own, std::nullopt, kNone, kAny, L"",
       MailSetupError::NoServer},
      {"empty server fails", Own(L"587", 1, L""), own, std::nullopt, kNone, kAny, L"", MailSetupError::NoServer},
  };
  for (const ChoiceCase& c : cases) {
    // Names the failing case in every assertion message of this iteration.
    SCOPED_TRACE(c.name);
    const MailConnectionChoice choice = ResolveMailConnection(c.settings, c.actionSender);
    if (!c.port) {
      EXPECT_FALSE(choice.connection);
      EXPECT_EQ(choice.error, c.error);
      continue;
    }
    // ASSERT stops this test here, because the lines below dereference the connection.
    ASSERT_TRUE(choice.connection);
    EXPECT_EQ(choice.connection->port, *c.port);
    EXPECT_EQ(choice.connection->tls, c.tls);
    EXPECT_EQ(choice.connection->tlsVersion, c.version);
    EXPECT_EQ(choice.connection->senderAddress, c.sender);
    // The display name stays the same whichever server is chosen.
    EXPECT_EQ(choice.connection->senderName, L"Mirrovantica");
  }
}

TEST(MailConnection, TakesHostAndLoginFromTheChosenServer) {
  const MailConnection relay = *ResolveMailConnection(Relay(), L"").connection;
  EXPECT_EQ(relay.host, L"relay.example.net");
  EXPECT_EQ(relay.user, L"relay-user");
  EXPECT_EQ(relay.password, L"relay-secret");

  const MailConnection own = *ResolveMailConnection(Own(L"587", 0), L"me@example.org").connection;
  EXPECT_EQ(own.host, L"smtp.example.org");
  EXPECT_EQ(own.user, L"me");
  EXPECT_EQ(own.password, L"pw");

  MailSettings anonymous = Own(L"587", 0);
  // Without stored login values the connection carries empty strings rather than failing.
  anonymous.user.reset();
  anonymous.password.reset();
  const MailConnection open = *ResolveMailConnection(anonymous, L"me@example.org").connection;
  EXPECT_EQ(open.user, L"");
  EXPECT_EQ(open.password, L"");
}

TEST(MailConnection, PortTextIsConvertedStrictly) {
  // Only ASCII digits pass, leading zeros included, and the value must lie in 1 to 65535, so 0 and
  // 65536 fail. Signs, blanks and non-ASCII characters are refused.
  const std::pair<const wchar_t*, std::optional<std::uint16_t>> cases[] = {
      {L"25", 25},          {L"465", 465},        {L"00587", 587},      {L"65535", 65535},
      {L"", std::nullopt},  {L"0", std::nullopt}, {L"65536", std::nullopt}, {L"99999", std::nullopt},
      {L"123456", std::nullopt}, {L" 25", std::nullopt}, {L"25 ", std::nullopt}, {L"+25", std::nullopt},
      {L"-25", std::nullopt}, {L"2x5", std::nullopt}, {L"\x0662\x0665", std::nullopt},
  };
  // A six-digit value must fail rather than be cut down into the 16-bit range.
  for (const auto& [text, port] : cases) EXPECT_EQ(ParseMailPort(text), port) << "port text '" << text << "'";
}

}  // namespace
}  // namespace mv::test
