#include "pool/PoolSettings.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"

namespace quorb {

PoolSettings PoolSettings::Load(const std::string& path) {
  PoolSettings settings;
  std::string error;
  const auto text = platform::AtomicFile::Read(path, &error);
  if (!text) {
    platform::Log::Error("pool settings: " + error);
    return settings;
  }
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("Entries") || !json["Entries"].is_array()) {
    platform::Log::Error("pool settings " + path + ": field \"Entries\" must be an array");
    return settings;
  }
  int index = 0;
  for (const auto& e : json["Entries"]) {
    if (!e.is_object() || !e.contains("Template") || !e["Template"].is_string() ||
        (e.contains("Count") && !e["Count"].is_number_integer())) {
      platform::Log::Error("pool settings " + path + ": field \"Entries[" + std::to_string(index) +
                           "]\" needs a string Template and an integer Count");
      return PoolSettings{};
    }
    settings.Entries.push_back({e["Template"].get<std::string>(), e.value("Count", 0)});
    ++index;
  }
  return settings;
}

PoolSettings PoolSettings::LoadIfPresent(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return PoolSettings{};
  return Load(path);
}

}  // namespace quorb
