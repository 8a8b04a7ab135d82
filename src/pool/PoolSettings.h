#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pool/ObjectPoolEntry.h"

namespace quorb {

// The pool's content asset: the templates every game scene pools from the start.
//   {"Entries": [{"Template": "vfx_explosion_common", "Count": 8}, ...]}
// Template is a plain name; Count (absent: 0) lies within 0…MAX_COUNT.
struct PoolSettings {
  static constexpr const char* FILE = "tables/pool_settings.json";
  static constexpr std::size_t MAX_ENTRIES = 256;
  static constexpr int MAX_COUNT = 1000;  // the pool itself makes at most 100 copies at once

  std::vector<ObjectPoolEntry> Entries;

  // On a mistake nothing, with one line in `error` naming `file` and the field.
  static std::optional<PoolSettings> FromJson(const nlohmann::json& settings, std::string_view file,
                                              std::string* error);
  // A file under assets/; one that is not there is an empty list, one that cannot be read or is
  // malformed is nothing with one line in `error`.
  static std::optional<PoolSettings> Load(const std::string& relativePath, std::string* error);
};

}  // namespace quorb
