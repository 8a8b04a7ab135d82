// The chests' content table on arbitrary text: it must never crash, hang or leak, a refusal
// always says why, and what it accepts keeps the bounds the game relies on. Seed corpus: the
// shipped table (fuzz_FieldChestsTableFuzz CORPUS assets/tables/field_chests.json).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "scoring/FieldChestsTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json content = nlohmann::json::parse(text, nullptr, false);
  if (content.is_discarded()) return 0;
  std::string error;
  const auto table = quorb::FieldChestsTable::FromJson(content, "tables/field_chests.json", &error);
  if (!table) {
    if (error.empty()) std::abort();
    return 0;
  }
  for (const auto& soul : table->souls)
    if (!(soul.moveSpeed >= quorb::FieldChestsTable::MIN_SOUL_SPEED)) std::abort();
  for (const auto& chest : table->chests) {
    if (chest.requirements.empty() || chest.requirements.size() > quorb::FieldChestsTable::MAX_REQUIREMENTS)
      std::abort();
    for (const auto& r : chest.requirements)
      if (r.Count < 1 || r.Count > quorb::FieldChestsTable::MAX_COUNT) std::abort();
  }
  return 0;
}
