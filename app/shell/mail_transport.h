#pragma once
// The byte stream the SMTP dialogue talks over. The program's transport is a
// TCP connection with TLS through the platform (smtp_connection_win.h); tests
// stand in with scripted server replies.

#include <optional>
#include <string>
#include <string_view>

namespace mv {

class MailTransport {
 public:
  virtual ~MailTransport() = default;
  // Sends all bytes; false when the connection failed or timed out.
  virtual bool Write(std::string_view bytes) = 0;
  // The next bytes the server sent (at least one); nothing when the
  // connection closed, failed or stayed silent past its timeout.
  virtual std::optional<std::string> Read() = 0;
  // Turns the open connection into a TLS connection (after the server agreed
  // to STARTTLS), the server's certificate checked; false when that fails.
  virtual bool StartTls() = 0;
};

}  // namespace mv
