#include "platform/services/EngineAnalytics.h"

#include "platform/services/UtcTimestamp.h"

namespace quorb::platform {
namespace {
EngineAnalytics* current = nullptr;
}  // namespace

EngineAnalytics::EngineAnalytics(std::string path, std::uint64_t sizeLimit)
    : file(std::move(path), sizeLimit), previous(current) {
  current = this;
}

EngineAnalytics::~EngineAnalytics() {
  if (current == this) current = previous;
}

EngineAnalytics* EngineAnalytics::Current() { return current; }

void EngineAnalytics::CustomEvent(std::string_view name, const Parameters& parameters) {
  // A repeated key keeps its first place and its last value, as a map would.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) values[key] = value;
  file.Append({{"event", name}, {"parameters", std::move(values)}, {"time", UtcTimestamp()}});
}

}  // namespace quorb::platform
