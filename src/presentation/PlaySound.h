#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace quorb {

// Plays its sound group each time its object becomes active: on effect templates, whose copies
// the pool hands out again and again. With `disableOnDestroyOrPool` the sound belongs to the
// object's life and stops when the object goes back or away.
class PlaySound : public platform::Component {
 public:
  // Copies the pool makes while the game starts are switched on once and put away; they stay
  // silent for this long after the start.
  static constexpr float SILENT_START_SECONDS = 2;  // game time

  std::string soundName;
  float overridePitch = 1;
  bool disableOnDestroyOrPool = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool active = false;  // this component started its sound
};

}  // namespace quorb
