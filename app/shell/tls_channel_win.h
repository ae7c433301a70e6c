#pragma once
// TLS over an open SmtpSocket through the platform's SChannel, as a client.
// The server's certificate is checked by ServerCertificateTrusted, not by
// SChannel. Renegotiation is not supported; a server asking for it ends the
// connection.

#define SECURITY_WIN32
#include <winsock2.h>
#include <windows.h>
#include <security.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/shell/mail_connection.h"
#include "app/shell/smtp_socket_win.h"

namespace mv {

class TlsChannel {
 public:
  explicit TlsChannel(SmtpSocket& socket) : socket_(socket) {}
  ~TlsChannel();
  TlsChannel(const TlsChannel&) = delete;
  TlsChannel& operator=(const TlsChannel&) = delete;

  // The handshake with `host` (also the name the certificate must carry),
  // offering `version`. False when it fails or the certificate is not trusted.
  bool Handshake(const std::wstring& host, MailTlsVersion version);
  bool Send(std::string_view plain);
  // Decrypted bytes (at least one); nothing when the connection closed or failed.
  std::optional<std::string> Receive();

 private:
  bool ReadMore();
  bool SendToken(const SecBuffer& token);
  bool CertificateTrusted(const std::wstring& host);

  SmtpSocket& socket_;
  CredHandle credentials_{};
  CtxtHandle context_{};
  bool haveCredentials_ = false;
  bool haveContext_ = false;
  SecPkgContext_StreamSizes sizes_{};
  std::string encrypted_;  // received bytes not yet decrypted
};

}  // namespace mv
