#pragma once
// A TCP connection to a mail server with time limits on connecting, sending
// and receiving, so a server that stays silent cannot hold the caller.

#include <winsock2.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

struct MailTimeouts {
  std::uint32_t connectMs = 20000;
  std::uint32_t transferMs = 60000;  // each send and each wait for bytes
};

class SmtpSocket {
 public:
  SmtpSocket();
  ~SmtpSocket();
  SmtpSocket(const SmtpSocket&) = delete;
  SmtpSocket& operator=(const SmtpSocket&) = delete;

  // Connects to the first address of `host` that answers within the connect
  // time limit; false when none does.
  bool Connect(const std::wstring& host, std::uint16_t port, const MailTimeouts& timeouts);
  // Sends all bytes; false on failure or timeout.
  bool SendAll(std::string_view bytes);
  // Up to `maxBytes` received bytes (at least one); nothing when the peer
  // closed, the connection failed or nothing came in time.
  std::optional<std::string> Receive(std::size_t maxBytes);

 private:
  bool winsockStarted_ = false;
  SOCKET socket_ = INVALID_SOCKET;
};

}  // namespace mv
