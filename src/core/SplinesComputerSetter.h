#pragma once
#include <vector>

#include "core/SplineSettings.h"
#include "platform/scene/Component.h"

namespace quorb {

// On the root of a level template: when the level is created, hands the level's parameters and
// its tracks to the play field.
class SplinesComputerSetter : public platform::Component {
 public:
  // From this level on a level plays this many balls at its template's own speed and star
  // factor, whatever its record says.
  static constexpr int TEMPLATE_VALUES_FROM_LEVEL = 20;
  static constexpr int BALLS_FROM_LEVEL_TWENTY = 100;

  float startLineLengthMultiplier = 1;
  float levelSpeed = 1;
  std::vector<SplineSettings> splineSettings;
  float starsScoresMultiplier = 1;

  void OnEnable() override;
};

}  // namespace quorb
