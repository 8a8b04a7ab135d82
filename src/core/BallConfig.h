/*
 * A small value type that carries a ball's identity from whoever places the ball to the lookup of
 * its looks. Default construction gives a plain red Common ball, and the constructor lets callers
 * omit the bonus and special type, as in BallConfig(BallType::Common, BallColor::Blue). Equality
 * covers all four fields, including those without meaning for the ball's type.
 */
#pragma once
#include "core/BallColor.h"
#include "core/BallType.h"
#include "core/BonusType.h"
#include "core/SpecialBallType.h"

namespace quorb {

// What a ball is: four enumerations, compared field by field.
struct BallConfig {
  BallType ballType = BallType::Common;
  BallColor ballColor = BallColor::Red;
  BonusType bonusType = BonusType::None;
  SpecialBallType specialBallType = SpecialBallType::None;

  constexpr BallConfig() = default;
  constexpr BallConfig(BallType type, BallColor color, BonusType bonus = BonusType::None,
                       SpecialBallType special = SpecialBallType::None)
      : ballType(type), ballColor(color), bonusType(bonus), specialBallType(special) {}
  constexpr BallConfig(const BallConfig&) = default;
  constexpr BallConfig& operator=(const BallConfig&) = default;
  constexpr bool operator==(const BallConfig&) const = default;
};

}  // namespace quorb
