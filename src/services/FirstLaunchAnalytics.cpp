/*
 * Reports a new installation with one GET, run as a routine from Start, if the stored flag says it
 * is still due. The routine checks the request once a frame and sets the flag only after a good
 * result.
 */
#include "services/FirstLaunchAnalytics.h"

#include "platform/app/AppInfo.h"
#include "platform/log/Format.h"
#include "platform/log/Log.h"
#include "platform/storage/EncryptedSettingsStore.h"

namespace quorb {
namespace {

constexpr const char* kTag = "FirstLaunchAnalytics";

void Say(platform::LogLevel level, std::string_view message) {
  platform::Log::Write(level, platform::Format("[{0}] {1}", kTag, message));
}

}  // namespace

void FirstLaunchAnalytics::Start() { StartRoutine(SendFirstLaunch()); }

// A request still on its way is cancelled with the component (the app quits).
void FirstLaunchAnalytics::OnDestroy() { request.reset(); }

// The device id is escaped because characters such as & or # would otherwise end the uid value
// early; the host is inserted as it stands.
std::string FirstLaunchAnalytics::RequestUrl(const std::string& host, const std::string& deviceId) {
  return "https://" + host + REQUEST_PATH + "?uid=" + platform::HttpsRequest::Escape(deviceId);
}

platform::Routine FirstLaunchAnalytics::SendFirstLaunch() {
  auto& store = platform::EncryptedSettingsStore::Instance();
  if (store.GetInt(FIRST_LAUNCH_KEY, 0) >= 1) co_return;
  if (host.empty()) {
    Say(platform::LogLevel::Info, "First launch not reported: no install-tracking host is set.");
    co_return;
  }
  Say(platform::LogLevel::Info, "First Launch.");
  request = platform::HttpsRequest::Get(RequestUrl(host, platform::AppInfo::DeviceId()), requestOptions);
  while (!request->IsDone()) co_await platform::NextFrame{};
  // The result is copied out before the request is destroyed. Resetting here makes RequestPending
  // false on the failing path as well as the successful one.
  const platform::HttpsRequest::Result result = request->result();
  request.reset();
  if (!result.ok) {
    Say(platform::LogLevel::Warning, "Error on 'first launch' analytics: " + result.error);
    co_return;
  }
  store.SetInt(FIRST_LAUNCH_KEY, 1);
  store.Save();
}

}  // namespace quorb
