/*
 * Maps a special ball type to fixed text; the switch has no default, so an unlisted value reaches
 * the final return.
 */
#include "core/SpecialBallType.h"

namespace quorb {

std::string_view SpecialBallTypeName(SpecialBallType type) {
  switch (type) {
    case SpecialBallType::None: return "None";
    case SpecialBallType::BubbleGum: return "BubbleGum";
    case SpecialBallType::Slime: return "Slime";
    case SpecialBallType::DarkEnergy: return "DarkEnergy";
    case SpecialBallType::Potion: return "Potion";
  }
  return "";
}

}  // namespace quorb
