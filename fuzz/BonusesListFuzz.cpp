// The bonus table loader on arbitrary text: it must never crash, hang or leak; whatever it
// accepts is within the table's bounds, and whatever it refuses is refused with a reason.
// Seed its corpus folder with the shipped table, assets/tables/bonuses.json.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "bonuses/BonusesList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json table = nlohmann::json::parse(data, data + size, nullptr, false);
  if (table.is_discarded()) return 0;
  std::string error;
  const std::optional<quorb::BonusesList> list = quorb::BonusesList::FromJson(table, "tables/bonuses.json", &error);
  if (!list) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (list->bonuses.size() > quorb::BonusesList::MAX_ROWS) std::abort();
  for (const quorb::Bonus& row : list->bonuses)
    if (row.ballConfig.empty() || row.ballConfig.size() > quorb::BonusesList::MAX_BALLS_PER_ROW ||
        row.bonunsType == quorb::BonusType::None)
      std::abort();
  return 0;
}
