/*
 * Both directions search one table, so a new rarity needs a row here to be printed and parsed.
 */
#include "scoring/ChestRarity.h"

#include <utility>

namespace quorb {

namespace {

constexpr std::pair<std::string_view, ChestRarity> kNames[] = {{"Common", ChestRarity::Common},
                                                               {"Rare", ChestRarity::Rare},
                                                               {"Epic", ChestRarity::Epic},
                                                               {"Legendary", ChestRarity::Legendary}};

}  // namespace

// A value without a row yields "Unknown", which ParseChestRarity does not read back.
std::string_view ChestRarityName(ChestRarity rarity) {
  for (const auto& [name, value] : kNames)
    if (value == rarity) return name;
  return "Unknown";
}

// The match is exact, so "common" is refused.
std::optional<ChestRarity> ParseChestRarity(std::string_view name) {
  for (const auto& [n, value] : kNames)
    if (n == name) return value;
  return std::nullopt;
}

}  // namespace quorb
