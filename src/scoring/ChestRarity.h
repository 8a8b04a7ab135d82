#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorb {

// How valuable a chest on the field is: it scales the chest's goal and picks its reward.
enum class ChestRarity : std::int32_t { Common = 0, Rare = 10, Epic = 20, Legendary = 30 };

std::string_view ChestRarityName(ChestRarity rarity);
// "Common", "Rare", "Epic", "Legendary"; nothing for any other text.
std::optional<ChestRarity> ParseChestRarity(std::string_view name);

}  // namespace quorb
