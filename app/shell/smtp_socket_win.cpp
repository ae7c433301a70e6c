/*
 * Implements SmtpSocket with Winsock. The constructor starts Winsock, and the destructor closes
 * the socket and cleans Winsock up again, so each object holds its own Winsock reference. Connect
 * resolves the host, tries each address with a time-limited non-blocking connect, and then sets
 * the transfer limit as the receive and send timeouts of the blocking socket.
 */
#include "app/shell/smtp_socket_win.h"

#include <ws2tcpip.h>

#include <algorithm>

namespace mv {

namespace {

// Frees the resolver's list on every return path of Connect.
struct AddressList {
  ADDRINFOW* head = nullptr;
  ~AddressList() {
    if (head) FreeAddrInfoW(head);
  }
};

// Connects without blocking and waits at most `timeoutMs` for the outcome.
bool ConnectWithin(SOCKET s, const ADDRINFOW& address, std::uint32_t timeoutMs) {
  u_long nonBlocking = 1;
  if (ioctlsocket(s, FIONBIO, &nonBlocking) != 0) return false;
  // A non-blocking connect in progress fails with WSAEWOULDBLOCK; select then waits for the socket
  // to become writable (success) or to appear in the exception set (failure).
  if (connect(s, address.ai_addr, static_cast<int>(address.ai_addrlen)) != 0) {
    if (WSAGetLastError() != WSAEWOULDBLOCK) return false;
    fd_set writable;
    fd_set failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(s, &writable);
    FD_SET(s, &failed);
    // Example: 20000 ms gives 20 s and 0 µs; 1500 ms gives 1 s and 500000 µs.
    timeval limit{static_cast<long>(timeoutMs / 1000), static_cast<long>(timeoutMs % 1000) * 1000};
    if (select(0, nullptr, &writable, &failed, &limit) != 1 || !FD_ISSET(s, &writable)) return false;
    int error = 0;
    int size = sizeof error;
    // Writability alone does not prove success; SO_ERROR holds the result of the connect.
    if (getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) != 0 || error != 0) return false;
  }
  u_long blocking = 0;
  // The socket goes back to blocking so that the SO_RCVTIMEO and SO_SNDTIMEO limits govern send
  // and recv.
  return ioctlsocket(s, FIONBIO, &blocking) == 0;
}

}  // namespace

SmtpSocket::SmtpSocket() {
  WSADATA data;
  winsockStarted_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

SmtpSocket::~SmtpSocket() {
  if (socket_ != INVALID_SOCKET) closesocket(socket_);
  if (winsockStarted_) WSACleanup();
}

bool SmtpSocket::Connect(const std::wstring& host, std::uint16_t port, const MailTimeouts& timeouts) {
  if (!winsockStarted_) return false;
  ADDRINFOW hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  AddressList addresses;
  if (GetAddrInfoW(host.c_str(), std::to_wstring(port).c_str(), &hints, &addresses.head) != 0) return false;
  for (const ADDRINFOW* address = addresses.head; address; address = address->ai_next) {
    SOCKET s = socket(address->ai_family, address->ai_socktype, address->ai_protocol);
    if (s == INVALID_SOCKET) continue;
    const DWORD transferMs = timeouts.transferMs;
    if (ConnectWithin(s, *address, timeouts.connectMs) &&
        setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&transferMs), sizeof transferMs) == 0 &&
        setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&transferMs), sizeof transferMs) == 0) {
      socket_ = s;
      return true;
    }
    closesocket(s);
  }
  return false;
}

bool SmtpSocket::SendAll(std::string_view bytes) {
  while (!bytes.empty()) {
    // Each send is capped at 1 MiB so that its length fits the int parameter; a partial send loops
    // for the rest.
    const int sent = send(socket_, bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), 1 << 20)), 0);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

std::optional<std::string> SmtpSocket::Receive(std::size_t maxBytes) {
  std::string bytes(maxBytes, '\0');
  const int received = recv(socket_, bytes.data(), static_cast<int>(maxBytes), 0);
  if (received <= 0) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(received));
  return bytes;
}

}  // namespace mv
