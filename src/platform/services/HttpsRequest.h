#pragma once
// One HTTPS GET on a worker thread of its own, so the frame never waits on the network.
//
//   auto request = HttpsRequest::Get("https://example.org/path?uid=" + HttpsRequest::Escape(id));
//   while (!request->IsDone()) co_await NextFrame{};
//   if (!request->result().ok) Log::Warning(request->result().error);
//
// Only https: URLs are fetched, certificates and host names are always checked, redirects are
// not followed, and the request gives up after its timeouts. The answer's body is read and
// dropped (at most BODY_LIMIT bytes; a longer one fails the request).
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace quorb::platform {

class HttpsRequest {
 public:
  static constexpr std::size_t BODY_LIMIT = 64 * 1024;  // bytes

  struct Options {
    long connectTimeoutSeconds = 10;
    long totalTimeoutSeconds = 30;
    // A PEM file of the certificate authorities to trust; empty: the system's.
    std::string caBundle;
  };
  struct Result {
    bool ok = false;    // an answer with a 2xx status arrived
    long status = 0;    // the HTTP status; 0 when no answer arrived
    std::string error;  // when not ok: "HTTP 503 …" or the network error's text
  };

  // Starts the request at once.
  static std::unique_ptr<HttpsRequest> Get(std::string url, Options options);
  static std::unique_ptr<HttpsRequest> Get(std::string url) { return Get(std::move(url), Options{}); }
  // A request still running is cancelled; the destructor waits for its thread to notice.
  ~HttpsRequest();
  HttpsRequest(const HttpsRequest&) = delete;
  HttpsRequest& operator=(const HttpsRequest&) = delete;

  bool IsDone() const { return done.load(std::memory_order_acquire); }
  // Valid once IsDone().
  const Result& result() const { return outcome; }

  // `value` with every byte outside the unreserved set percent-encoded, for a query value.
  static std::string Escape(std::string_view value);

 private:
  HttpsRequest(std::string url, Options options);
  void Run();

  std::string url;
  Options options;
  Result outcome;
  std::atomic<bool> done{false};
  std::atomic<bool> cancelled{false};
  std::thread worker;
};

}  // namespace quorb::platform
