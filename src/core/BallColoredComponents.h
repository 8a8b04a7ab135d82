#pragma once
#include <string>

#include "core/BallColor.h"
#include "core/BallType.h"
#include "core/BonusType.h"
#include "platform/math/Color.h"
#include "pool/ObjectPoolEntry.h"

namespace quorb {

// One row of the ball components table: the looks and effects of one ball configuration.
// Template fields hold template names; an empty name is "no template".
struct BallColoredComponents {
  std::string name;
  BallType ballType = BallType::Common;
  BonusType bonunsType = BonusType::None;
  BallColor ballColor = BallColor::Red;
  ObjectPoolEntry ballVisualTemplate;
  ObjectPoolEntry projectileTemplate;
  ObjectPoolEntry colorChangedTemplate;
  std::string explosionTemplate;
  std::string lineObject;
  ObjectPoolEntry soulTemplate;

  // The colour of the plain sphere that the visual template draws until the looks are modelled
  // (the table's "look" field; the visual template is made from it).
  platform::Color lookColor = platform::Color::White();
};

}  // namespace quorb
