/*
 * Turns the mail settings into one connection, either to the built-in relay or to the user's own
 * server, as internalServer chooses. Each path returns early with a MailSetupError at the first
 * setting that is missing or bad. On success the error field keeps its default and means nothing.
 * ParseMailPort checks the port text on the own-server path.
 */
#include "app/shell/mail_connection.h"

namespace mv {

namespace {

// Builds a failed choice: no connection, just the reason.
MailConnectionChoice Failed(MailSetupError error) { return MailConnectionChoice{std::nullopt, error}; }

// "SMTPEncryption" 1 lets the platform negotiate, 2 asks for TLS 1.0, 3 for
// TLS 1.2; any other positive value leaves the platform's choice.
MailTlsVersion TlsVersionOf(int encryption) {
  switch (encryption) {
    case 2: return MailTlsVersion::Tls10;
    case 3: return MailTlsVersion::Tls12;
    default: return MailTlsVersion::Negotiated;
  }
}

MailConnectionChoice RelayConnection(const MailSettings& settings) {
  // The relay needs an account with a host and a sender. Its port, TLS mode and TLS version are
  // fixed, whatever the port and encryption settings say.
  if (!settings.relay || settings.relay->host.empty()) return Failed(MailSetupError::NoRelayAccount);
  const RelayAccount& relay = *settings.relay;
  if (relay.sender.empty()) return Failed(MailSetupError::NoSender);
  MailConnection connection;
  connection.host = relay.host;
  connection.port = kImplicitTlsPort;
  connection.tls = MailTls::Implicit;
  connection.tlsVersion = MailTlsVersion::Tls12;
  connection.user = relay.user;
  connection.password = relay.password;
  connection.senderAddress = relay.sender;
  return MailConnectionChoice{connection, {}};
}

MailConnectionChoice OwnServerConnection(const MailSettings& settings, std::wstring_view actionSender) {
  MailConnection connection;
  // The server is checked first, so a missing server is reported even when the port text is bad
  // too.
  if (!settings.server || settings.server->empty()) return Failed(MailSetupError::NoServer);
  connection.host = *settings.server;
  // A port value that is present but empty fails as BadPort through ParseMailPort; only a missing
  // value falls back to 587.
  if (settings.port) {
    const std::optional<std::uint16_t> port = ParseMailPort(*settings.port);
    if (!port) return Failed(MailSetupError::BadPort);
    connection.port = *port;
  } else {
    connection.port = kDefaultSubmissionPort;
  }
  // With encryption 0 or less, tls stays None and the version Negotiated. Port 465 with encryption
  // 3 gives implicit TLS 1.2; port 587 with encryption 1 gives STARTTLS with the negotiated
  // version.
  if (settings.encryption > 0) {
    connection.tls = connection.port == kImplicitTlsPort ? MailTls::Implicit : MailTls::StartTls;
    connection.tlsVersion = TlsVersionOf(settings.encryption);
  }
  // A missing user becomes empty, which means no authentication.
  connection.user = settings.user.value_or(L"");
  connection.password = settings.password.value_or(L"");
  // The action's sender comes first; otherwise the relay account's sender is taken, even though
  // the relay is not the server in use.
  if (!actionSender.empty()) {
    connection.senderAddress = actionSender;
  } else if (settings.relay && !settings.relay->sender.empty()) {
    connection.senderAddress = settings.relay->sender;
  } else {
    return Failed(MailSetupError::NoSender);
  }
  return MailConnectionChoice{connection, {}};
}

}  // namespace

std::optional<std::uint16_t> ParseMailPort(std::wstring_view text) {
  // More than five characters are rejected before the loop, so the value stays small; "65536" is
  // then caught by the range check.
  if (text.empty() || text.size() > 5) return std::nullopt;
  unsigned value = 0;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - L'0');
  }
  // Leading zeros are accepted ("0587" gives 587), but "00000" is rejected as zero.
  if (value == 0 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

MailConnectionChoice ResolveMailConnection(const MailSettings& settings, std::wstring_view actionSender) {
  return settings.internalServer ? RelayConnection(settings) : OwnServerConnection(settings, actionSender);
}

}  // namespace mv
