/*
 * Converts bonus types to names and back, with the switch in BonusTypeName as the one list of
 * spellings that parsing also relies on.
 */
#include "core/BonusType.h"

namespace quorb {

std::string_view BonusTypeName(BonusType type) {
  switch (type) {
    case BonusType::None: return "None";
    case BonusType::Bomb: return "Bomb";
    case BonusType::ColorBomb: return "ColorBomb";
    case BonusType::Rewind: return "Rewind";
    case BonusType::Laser: return "Laser";
    case BonusType::TimePause: return "TimePause";
    case BonusType::Repaint: return "Repaint";
  }
  return "Unknown";
}

std::optional<BonusType> ParseBonusType(std::string_view name) {
  // None is tested apart because BONUS_TYPES leaves it out.
  if (name == BonusTypeName(BonusType::None)) return BonusType::None;
  for (BonusType t : BONUS_TYPES)
    if (BonusTypeName(t) == name) return t;
  return std::nullopt;
}

}  // namespace quorb
