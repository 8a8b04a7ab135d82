#pragma once
// Tells the maker's install-tracking server about a new installation, once: an HTTPS GET of
// "/quorb-first-install?uid=<device id>" on its first frame. A failure (no answer, an HTTP
// error, a certificate that does not check out) leaves the encrypted settings key
// "FirstLaunch" unset, so the next start tries again; a success sets it to 1 for good. With no
// host set, nothing is sent and the log says so once.
#include <memory>
#include <string>

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/services/HttpsRequest.h"

namespace quorb {

class FirstLaunchAnalytics : public platform::Component {
 public:
  static constexpr const char* FIRST_LAUNCH_KEY = "FirstLaunch";
  static constexpr const char* REQUEST_PATH = "/quorb-first-install";

  // host[:port] of the install-tracking server (checked by ServicesSettings); empty: not sent.
  std::string host;
  // Timeouts and the authorities to trust (the system's unless set).
  platform::HttpsRequest::Options requestOptions;

  void Start() override;
  void OnDestroy() override;

  // True while a request is on its way.
  bool RequestPending() const { return request != nullptr; }

  // The request's address for this host and device.
  static std::string RequestUrl(const std::string& host, const std::string& deviceId);

 private:
  platform::Routine SendFirstLaunch();

  std::unique_ptr<platform::HttpsRequest> request;
};

}  // namespace quorb
