#pragma once
// The bonus table (assets/tables/bonuses.json): which ball the gun fires for each bonus.
//
//   { "bonuses": [
//       { "bonunsType": "Bomb",
//         "ballConfig": [ { "ballType": "Bonus", "ballColor": "Red", "bonusType": "Bomb" } ] },
//       … ] }
//
// Enumerations are written by name; "ballType" and "bonusType" of a ball record default to
// Bonus and the row's own bonus, "ballColor" to Red. A row needs at least one ball record.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bonuses/Bonus.h"

namespace quorb {

struct BonusesList {
  static constexpr const char* TABLE_FILE = "tables/bonuses.json";
  // A table is a handful of rows; anything far beyond is not a bonus table.
  static constexpr std::size_t MAX_ROWS = 64;
  static constexpr std::size_t MAX_BALLS_PER_ROW = 8;

  std::vector<Bonus> bonuses;

  // The first row of `type`, or nothing.
  const Bonus* First(BonusType type) const;

  // On failure nothing, with one line in `error` naming `file` and the field.
  static std::optional<BonusesList> FromJson(const nlohmann::json& table, std::string_view file, std::string* error);
  // A file under assets/.
  static std::optional<BonusesList> Load(const std::string& relativePath, std::string* error);
};

}  // namespace quorb
