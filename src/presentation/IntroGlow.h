#pragma once
// The level's introduction: while the level loads and its intro runner travels, the tracks'
// edges glow in a slow pulse, so the player sees where the chains will come before they come;
// when play starts the glow fades away.
#include "platform/scene/Component.h"

namespace quorb {

class IntroGlow : public platform::Component {
 public:
  static constexpr const char* MATERIAL = "TrackRim";  // the grooves' edge (PlayLooks)
  static constexpr float PULSE_PERIOD = 1.2f;          // seconds
  static constexpr float FADE_TIME = 0.6f;             // seconds, once play starts

  void Update() override;

 private:
  float level = 0;  // 0…1, the glow's strength
  float phase = 0;
};

}  // namespace quorb
