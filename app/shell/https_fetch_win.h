#pragma once
// One GET request over HTTPS with WinHTTP, blocking; meant for a worker
// thread. The server's certificate is checked by our own code as well, since
// not every platform's HTTP stack does.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace mv {

struct HttpsRequest {
  std::wstring host;
  std::uint16_t port = 443;
  std::wstring path;
  std::wstring referer;
};

enum class FetchOutcome { Done, Failed, Cancelled };

// Receives the body block by block; false stops the transfer as failed.
using BodySink = std::function<bool(const std::uint8_t* data, std::size_t length)>;

// Sends the request (accept types "*/*", no cache, our user agent) and feeds
// the body to `sink`. Done when the server answered 200 and the whole body
// was taken; Cancelled as soon as `cancel` is seen set between blocks;
// Failed on any other way out.
FetchOutcome FetchHttps(const HttpsRequest& request, const BodySink& sink, const std::atomic<bool>& cancel);

}  // namespace mv
