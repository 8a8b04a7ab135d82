#pragma once
#include <cstdint>
#include <string>

#include "core/BonusType.h"

namespace quorb {

// A pack of one bonus that the in-level shop sells for gold.
struct BonusSetting {
  BonusType bonusType = BonusType::None;
  std::int32_t cost = 0;   // gold
  std::int32_t count = 0;  // bonuses in the pack
  std::string nameLocalizationKey;
  std::string descriptionLocalizationKey;
  std::string sprite;
};

}  // namespace quorb
