/*
 * Performs one blocking HTTPS GET with WinHTTP. A session, a connection and a request handle are
 * opened in that order, each owned by an InternetHandle, so all three are closed on every return.
 * After the response arrives, the server certificate must pass ServerCertificateTrusted and the
 * status must be 200. Only then is the body streamed to the sink in 64 KiB blocks. The cancel flag
 * is polled between blocks and read after a failed send, receive or read to tell cancellation from
 * failure.
 */
#include "app/shell/https_fetch_win.h"

#include <windows.h>
#include <winhttp.h>

#include <vector>

#include "app/shell/server_certificate_win.h"
#include "app/shell/update_server.h"

namespace mv {
namespace {

// Timeouts in milliseconds: 15 s each for name resolution, connecting and sending, and 30 s for
// each wait on received data.
constexpr int kResolveTimeoutMs = 15000;
constexpr int kConnectTimeoutMs = 15000;
constexpr int kSendTimeoutMs = 15000;
constexpr int kReceiveTimeoutMs = 30000;

// Sole owner of one WinHTTP handle; copying is deleted, so the handle is closed exactly once. A
// null handle stands for a failed open and is not closed.
class InternetHandle {
 public:
  explicit InternetHandle(HINTERNET h) : h_(h) {}
  InternetHandle(const InternetHandle&) = delete;
  InternetHandle& operator=(const InternetHandle&) = delete;
  ~InternetHandle() {
    if (h_) WinHttpCloseHandle(h_);
  }
  HINTERNET Get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }

 private:
  HINTERNET h_;
};

bool CertificateTrusted(HINTERNET request, const std::wstring& host) {
  PCCERT_CONTEXT certificate = nullptr;
  DWORD size = sizeof(certificate);
  // A failed query or a missing certificate context counts as untrusted.
  if (!WinHttpQueryOption(request, WINHTTP_OPTION_SERVER_CERT_CONTEXT, &certificate, &size) || !certificate)
    return false;
  const bool trusted = ServerCertificateTrusted(certificate, host);
  // The queried context belongs to the caller and is freed once the check has a result.
  CertFreeCertificateContext(certificate);
  return trusted;
}

// Zero when the status header cannot be read, which the caller treats like any other status that
// is not 200.
DWORD StatusCode(HINTERNET request) {
  DWORD status = 0;
  DWORD size = sizeof(status);
  if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                           &status, &size, WINHTTP_NO_HEADER_INDEX))
    return 0;
  return status;
}

}  // namespace

FetchOutcome FetchHttps(const HttpsRequest& request, const BodySink& sink, const std::atomic<bool>& cancel) {
  const InternetHandle session(WinHttpOpen(kUpdateUserAgent, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                           WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session) return FetchOutcome::Failed;
  // A server that stops answering ends the request instead of holding its worker for good.
  WinHttpSetTimeouts(session.Get(), kResolveTimeoutMs, kConnectTimeoutMs, kSendTimeoutMs, kReceiveTimeoutMs);
  const InternetHandle connection(WinHttpConnect(session.Get(), request.host.c_str(), request.port, 0));
  if (!connection) return FetchOutcome::Failed;
  // WinHttpOpenRequest expects this list to end with a null pointer.
  const wchar_t* acceptTypes[] = {L"*/*", nullptr};
  const InternetHandle call(WinHttpOpenRequest(connection.Get(), L"GET", request.path.c_str(), nullptr,
                                               WINHTTP_NO_REFERER, acceptTypes,
                                               WINHTTP_FLAG_SECURE | WINHTTP_FLAG_REFRESH));
  if (!call) return FetchOutcome::Failed;
  // The referer goes with the other headers: not every WinHTTP sends the
  // one given to WinHttpOpenRequest.
  const std::wstring headers = L"Referer: " + request.referer + L"\r\nCache-Control: no-cache\r\nPragma: no-cache";
  // A length of -1 tells WinHTTP that the header string ends with a null character.
  if (!WinHttpSendRequest(call.Get(), headers.c_str(), static_cast<DWORD>(-1L), WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
      !WinHttpReceiveResponse(call.Get(), nullptr))
    return cancel ? FetchOutcome::Cancelled : FetchOutcome::Failed;
  // A rejected certificate or a status other than 200 gives Failed before the sink sees any byte
  // of the body.
  if (!CertificateTrusted(call.Get(), request.host) || StatusCode(call.Get()) != 200) return FetchOutcome::Failed;

  // One buffer is allocated and reused for every read.
  std::vector<std::uint8_t> block(64 * 1024);
  while (true) {
    if (cancel) return FetchOutcome::Cancelled;
    DWORD read = 0;
    if (!WinHttpReadData(call.Get(), block.data(), static_cast<DWORD>(block.size()), &read))
      return cancel ? FetchOutcome::Cancelled : FetchOutcome::Failed;
    // Zero bytes read marks the end of the body.
    if (read == 0) return FetchOutcome::Done;
    // The sink gets only the bytes actually read, which can be fewer than the buffer holds.
    if (!sink(block.data(), read)) return FetchOutcome::Failed;
  }
}

}  // namespace mv
