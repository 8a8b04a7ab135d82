/*
 * Runs one GET on a thread of its own and leaves the outcome for the frame to poll. Run fills a
 * local Result, moves it into outcome and only then sets done with release order; IsDone reads
 * done with acquire, so a caller that sees true also sees the finished result. In the other
 * direction, the destructor sets cancelled, which libcurl's progress callback reads, and then
 * joins the thread.
 */
#include "platform/services/HttpsRequest.h"

#include "platform/app/AppInfo.h"
#include "platform/services/CurlLibrary.h"

namespace quorb::platform {
namespace {

struct Body {
  std::size_t received = 0;
  bool tooLong = false;
};

std::size_t DropBody(char*, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const std::size_t n = size * count;
  body->received += n;
  // The limit is 65536 bytes: an answer of exactly that length passes, one byte more ends it.
  // Returning less than n makes libcurl fail the transfer, and tooLong lets Run name the cause.
  if (body->received > HttpsRequest::BODY_LIMIT) {
    body->tooLong = true;
    return 0;  // stops the transfer
  }
  return n;
}

int CheckCancelled(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A nonzero return makes libcurl abort. Relaxed order is enough, as the flag carries no other
  // data with it.
  return static_cast<std::atomic<bool>*>(flag)->load(std::memory_order_relaxed) ? 1 : 0;
}

}  // namespace

std::unique_ptr<HttpsRequest> HttpsRequest::Get(std::string url, Options options) {
  std::unique_ptr<HttpsRequest> request(new HttpsRequest(std::move(url), std::move(options)));
  // Started only after construction, so Run finds its members ready. The plain pointer stays valid
  // because the destructor joins first.
  request->worker = std::thread([r = request.get()] { r->Run(); });
  return request;
}

HttpsRequest::HttpsRequest(std::string url, Options options) : url(std::move(url)), options(std::move(options)) {}

HttpsRequest::~HttpsRequest() {
  cancelled.store(true, std::memory_order_relaxed);
  if (worker.joinable()) worker.join();
}

void HttpsRequest::Run() {
  Result r;
  const CurlLibrary* lib = CurlLibrary::Get(&r.error);
  if (!lib) {
    outcome = std::move(r);
    done.store(true, std::memory_order_release);
    return;
  }
  CURL* curl = lib->easy_init();
  if (!curl) {
    r.error = "cannot start a network request";
    outcome = std::move(r);
    done.store(true, std::memory_order_release);
    return;
  }
  char detail[CURL_ERROR_SIZE] = {};
  Body body;
  const std::string agent = "Quorb/" + AppInfo::Version();
  lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  lib->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  lib->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.caBundle.empty()) lib->easy_setopt(curl, CURLOPT_CAINFO, options.caBundle.c_str());
  lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
  lib->easy_setopt(curl, CURLOPT_TIMEOUT, options.totalTimeoutSeconds);
  lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals, safe on a thread
  lib->easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
  lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DropBody);
  lib->easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  // libcurl calls the progress function only when NOPROGRESS is 0; cancelling depends on it.
  lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckCancelled);
  lib->easy_setopt(curl, CURLOPT_XFERINFODATA, &cancelled);

  const CURLcode code = lib->easy_perform(curl);
  lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  if (code == CURLE_OK) {
    r.ok = r.status >= 200 && r.status < 300;
    if (!r.ok) r.error = "HTTP " + std::to_string(r.status);
  } else if (body.tooLong) {
    r.error = "the answer is longer than " + std::to_string(BODY_LIMIT) + " bytes";
  } else {
    // Headers may have arrived before the transfer broke, so a 200 followed by a timeout must not
    // stay in status.
    r.status = 0;
    r.error = detail[0] ? std::string(detail) : std::string(lib->easy_strerror(code));
  }
  lib->easy_cleanup(curl);
  outcome = std::move(r);
  done.store(true, std::memory_order_release);
}

std::string HttpsRequest::Escape(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  // Unsigned, so that bytes above 127 give valid indexes into kHex: 0xC3 splits into 12 and 3 and
  // becomes "%C3"; a space becomes "%20".
  for (const unsigned char c : value) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

}  // namespace quorb::platform
