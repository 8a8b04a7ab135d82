/*
 * Reads and writes the two developer switches as JSON, where damaged text falls back to the
 * defaults instead of failing.
 */
#include "tools/DevSettings.h"

#include <nlohmann/json.hpp>

namespace quorb {

DevSettings DevSettings::FromJson(std::string_view text) {
  // With exceptions turned off, malformed text yields a discarded value, which the check below
  // catches.
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  DevSettings settings;
  if (record.is_discarded() || !record.is_object()) return settings;
  const auto flag = [&record](const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_boolean() && it->get<bool>();
  };
  settings.fastBalls = flag("fastBalls");
  settings.shortLevel = flag("shortLevel");
  return settings;
}

std::string DevSettings::ToJson() const {
  return nlohmann::json{{"fastBalls", fastBalls}, {"shortLevel", shortLevel}}.dump();
}

}  // namespace quorb
