#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorb {

// The bonus a Bonus ball carries (and the bonuses of the stocks).
enum class BonusType : std::int32_t { None = 0, Bomb = 1, ColorBomb = 2, Rewind = 3, Laser = 4, TimePause = 5, Repaint = 6 };

// The six bonuses, in value order.
inline constexpr std::array<BonusType, 6> BONUS_TYPES{BonusType::Bomb,  BonusType::ColorBomb, BonusType::Rewind,
                                                      BonusType::Laser, BonusType::TimePause, BonusType::Repaint};

// The bonuses of the level stock, which bonus balls free, in the order a level's bag of freed
// bonuses is filled from. The other three are kept in the permanent stock.
inline constexpr std::array<BonusType, 3> LEVEL_BONUS_TYPES{BonusType::ColorBomb, BonusType::Bomb, BonusType::TimePause};

// The enumeration's own name ("None", "Bomb", "ColorBomb", …); "Unknown" for any other value.
std::string_view BonusTypeName(BonusType type);
// The inverse: nothing for any other text.
std::optional<BonusType> ParseBonusType(std::string_view name);

}  // namespace quorb
