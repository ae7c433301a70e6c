#pragma once
// The SMTP conversation that submits one mail: greeting, EHLO, STARTTLS when
// asked for, AUTH PLAIN or LOGIN as the server offers, MAIL FROM, one RCPT TO
// per recipient, DATA with the dot-stuffed message, QUIT. It talks over a
// MailTransport and never touches a socket, so every path runs in tests.

#include <optional>
#include <string>
#include <vector>

#include "app/shell/mail_transport.h"

namespace mv {

struct SmtpLogin {
  std::string user;      // UTF-8
  std::string password;  // UTF-8
};

struct SmtpSubmission {
  std::string clientName;  // the name EHLO announces
  bool startTls = false;   // upgrade the connection before logging in
  std::optional<SmtpLogin> login;
  std::string sender;
  std::vector<std::string> recipients;
  std::string message;     // BuildMailMessage: lines ended by CR LF
};

// Where the conversation ended. Only Sent means the server took the mail.
enum class SmtpOutcome {
  Sent,
  ConnectionLost,     // the transport failed, closed or timed out
  BadReply,           // the server's bytes were no SMTP reply
  NotWelcome,         // the greeting was not 220
  HelloRefused,       // neither EHLO nor HELO was accepted
  TlsNotOffered,      // TLS was asked for but the server does not offer STARTTLS
  TlsFailed,          // STARTTLS refused, or the handshake or certificate check failed
  AuthNotOffered,     // a login is given but the server offers neither PLAIN nor LOGIN
  AuthRefused,
  SenderRefused,
  RecipientRefused,   // any recipient refused: the mail is not sent to the others alone
  DataRefused,
  MessageRefused,
};

SmtpOutcome SubmitMail(MailTransport& transport, const SmtpSubmission& submission);

// The message as DATA sends it: every line that begins with "." gets one
// more, and the end mark ".\r\n" follows.
std::string DotStuffed(const std::string& message);

}  // namespace mv
