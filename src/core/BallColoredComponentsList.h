#pragma once
// The ball components table (assets/tables/ball_components.json):
//
//   { "ballColoredComponents": [
//       { "name": "Red", "ballType": "Common", "ballColor": "Red",
//         "ballVisualTemplate": { "Template": "BallVisual_Red", "Count": 60 },
//         "look": [0.9, 0.15, 0.15] }, … ] }
//
// Enumerations are written by name. Every template field is optional; "look" is the colour of
// the plain sphere the visual template draws (red, green, blue, each 0…1).
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BallColoredComponents.h"

namespace quorb {

struct BallColoredComponentsList {
  // A row per colour of each ball kind: a few dozen. A table needs at least one.
  static constexpr std::size_t MAX_ROWS = 256;
  // Copies a row asks the pool for (the pool itself keeps to fewer).
  static constexpr int MAX_POOL_COUNT = 1000;

  std::vector<BallColoredComponents> ballColoredComponents;

  static std::optional<BallColoredComponentsList> FromJson(const nlohmann::json& table, std::string_view file,
                                                           std::string* error);
  // A file under assets/.
  static std::optional<BallColoredComponentsList> Load(const std::string& relativePath, std::string* error);
};

}  // namespace quorb
