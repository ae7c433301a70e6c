/*
 * Binds the SMTP dialogue to a real connection. SmtpServerConnection sends Write and Read through
 * the TLS channel once one exists, and straight through the socket before that. SendOverSmtp
 * connects, starts TLS at once in implicit mode, and leaves STARTTLS to the dialogue; the
 * connection closes when `server` goes out of scope.
 */
#include "app/shell/smtp_connection_win.h"

namespace mv {

namespace {

constexpr std::size_t kReceiveChunkBytes = 4096;

}  // namespace

bool SmtpServerConnection::Connect(const MailTimeouts& timeouts) {
  return socket_.Connect(connection_.host, connection_.port, timeouts);
}

bool SmtpServerConnection::Write(std::string_view bytes) {
  return tls_ ? tls_->Send(bytes) : socket_.SendAll(bytes);
}

std::optional<std::string> SmtpServerConnection::Read() {
  return tls_ ? tls_->Receive() : socket_.Receive(kReceiveChunkBytes);
}

bool SmtpServerConnection::StartTls() {
  // A second upgrade is refused, because the channel wraps the same socket and may be created only
  // once.
  if (tls_) return false;
  tls_ = std::make_unique<TlsChannel>(socket_);
  return tls_->Handshake(connection_.host, connection_.tlsVersion);
}

SmtpOutcome SendOverSmtp(const MailConnection& connection, const SmtpSubmission& submission,
                         const MailTimeouts& timeouts) {
  SmtpServerConnection server(connection);
  if (!server.Connect(timeouts)) return SmtpOutcome::ConnectionLost;
  if (connection.tls == MailTls::Implicit && !server.StartTls()) return SmtpOutcome::TlsFailed;
  return SubmitMail(server, submission);
}

}  // namespace mv
