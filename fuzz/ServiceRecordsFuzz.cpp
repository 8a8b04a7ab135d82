// The local services' records in the data folder (scheduled notifications, leaderboards) on
// arbitrary JSON: the readers must never crash, and what they accept must keep within bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services/GamesService.h"
#include "platform/services/LocalNotifications.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quorb::platform::GamesService;
  using quorb::platform::LocalNotifications;
  const nlohmann::json record = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
  if (record.is_discarded()) return 0;
  std::string error;
  if (const auto notifications = LocalNotifications::FromJson(record, &error)) {
    if (notifications->channels.size() > LocalNotifications::MAX_CHANNELS) std::abort();
    if (notifications->scheduled.size() > LocalNotifications::MAX_SCHEDULED) std::abort();
    for (const auto& e : notifications->scheduled)
      if (e.notification.fireTime.ticks < 0 || e.notification.title.size() > LocalNotifications::MAX_TEXT_LENGTH)
        std::abort();
    // What was read writes back to the same record.
    const auto again = LocalNotifications::FromJson(LocalNotifications::ToJson(*notifications), &error);
    if (!again || again->scheduled.size() != notifications->scheduled.size()) std::abort();
  }
  if (const auto boards = GamesService::FromJson(record, &error)) {
    if (boards->size() > GamesService::MAX_BOARDS) std::abort();
    for (const auto& [id, best] : *boards)
      if (!GamesService::IsBoardId(id)) std::abort();
  }
  return 0;
}
