/*
 * Formats the system clock's current second as UTC text.
 */
#include "platform/services/UtcTimestamp.h"

#include <ctime>

namespace quorb::platform {

std::string UtcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The literal's size includes its terminating null: 20 characters + 1 = 21 bytes.
  char text[sizeof "2024-03-01T12:00:00Z"];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace quorb::platform
