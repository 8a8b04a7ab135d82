#pragma once
#include <string>

namespace quorb::platform {

// The current UTC time as "YYYY-MM-DDThh:mm:ssZ", the stamp of every local service record.
std::string UtcTimestamp();

}  // namespace quorb::platform
