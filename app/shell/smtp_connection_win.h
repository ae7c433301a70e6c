#pragma once
// The program's MailTransport: a TCP connection to the mail server, with TLS
// from the first byte (implicit) or after STARTTLS, each with the server's
// certificate checked against its host name.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/shell/mail_connection.h"
#include "app/shell/mail_transport.h"
#include "app/shell/smtp_dialogue.h"
#include "app/shell/smtp_socket_win.h"
#include "app/shell/tls_channel_win.h"

namespace mv {

class SmtpServerConnection final : public MailTransport {
 public:
  explicit SmtpServerConnection(const MailConnection& connection) : connection_(connection) {}

  // Connects (without TLS yet); false on failure.
  bool Connect(const MailTimeouts& timeouts);

  bool Write(std::string_view bytes) override;
  std::optional<std::string> Read() override;
  bool StartTls() override;

 private:
  const MailConnection& connection_;
  SmtpSocket socket_;
  std::unique_ptr<TlsChannel> tls_;
};

// Connects as `connection` says, submits the mail and disconnects.
SmtpOutcome SendOverSmtp(const MailConnection& connection, const SmtpSubmission& submission,
                         const MailTimeouts& timeouts);

}  // namespace mv
