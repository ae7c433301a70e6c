#pragma once
// How the report mail reaches its server: the mail server settings and the
// mail action's sender turned into one connection.
//
// The built-in relay ("InternalServer" missing or true) is reached on port
// 465 with TLS from the first byte, TLS 1.2. The user's own server is reached
// on "SMTPPort" (587 when missing) with TLS as "SMTPEncryption" says: none
// for 0, otherwise implicit on port 465 and STARTTLS on any other port.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/shell/mail_settings.h"

namespace mv {

inline constexpr std::uint16_t kImplicitTlsPort = 465;
inline constexpr std::uint16_t kDefaultSubmissionPort = 587;
inline constexpr wchar_t kMailSenderName[] = L"Mirrovantica";

enum class MailTls { None, Implicit, StartTls };
// The protocol versions the client offers: what the platform negotiates, or one version.
enum class MailTlsVersion { Negotiated, Tls10, Tls12 };

struct MailConnection {
  std::wstring host;
  std::uint16_t port = 0;
  MailTls tls = MailTls::None;
  MailTlsVersion tlsVersion = MailTlsVersion::Negotiated;
  std::wstring user;      // empty: no authentication
  std::wstring password;
  std::wstring senderAddress;
  std::wstring senderName = kMailSenderName;
  bool operator==(const MailConnection&) const = default;
};

enum class MailSetupError {
  NoRelayAccount,  // the relay is chosen but the installation configured none
  BadPort,         // "SMTPPort" is empty, not decimal digits or out of range
  NoServer,        // "SMTPServer" is missing or empty
  NoSender,        // neither the action nor the relay account names a sender
};

struct MailConnectionChoice {
  std::optional<MailConnection> connection;
  MailSetupError error = MailSetupError::NoRelayAccount;  // meaningful without a connection
};

// The connection for a mail whose action names `actionSender` ("From"; used
// only with the user's own server). Fails as MailSetupError says.
MailConnectionChoice ResolveMailConnection(const MailSettings& settings, std::wstring_view actionSender);

// A port text of decimal digits only, 1 to 65535; nothing otherwise (no blanks, no sign).
std::optional<std::uint16_t> ParseMailPort(std::wstring_view text);

}  // namespace mv
