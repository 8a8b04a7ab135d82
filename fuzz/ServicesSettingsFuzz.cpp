// The service settings loader on arbitrary JSON: it must never crash, and whatever it accepts
// must keep the request host plain, the store page on an allowed scheme and the six boards
// apart.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "services/ServicesSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (record.is_discarded()) return 0;
  std::string error;
  const auto settings = quorb::ServicesSettings::FromJson(record, "tables/services.json", &error);
  if (!settings) {
    if (error.rfind("tables/services.json: ", 0) != 0) std::abort();
    return 0;
  }
  if (!settings->installTrackingHost.empty() && !quorb::ServicesSettings::IsHostAndPort(settings->installTrackingHost))
    std::abort();
  if (settings->installTrackingHost.find_first_of("/@?#") != std::string::npos) std::abort();
  if (settings->storePage.rfind("market://", 0) != 0 && settings->storePage.rfind("https://", 0) != 0) std::abort();
  std::set<std::string> ids;
  for (const auto& mode : settings->leaderboards)
    for (const auto& id : mode) ids.insert(id);
  if (ids.size() != 6) std::abort();
  return 0;
}
