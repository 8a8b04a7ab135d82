#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace quorb {

// A plain self-moving projectile for level decoration. It flies until its lifetime is up or
// something lies within half a unit ahead, then leaves an explosion behind and stops: only
// this component goes, the object stays where it burst.
//
// Each frame it moves by Speed × frame time × its world forward axis, taken in its own local
// axes: the rotation is applied twice. With no rotation, or one about its own z axis only,
// that is plainly its forward; a turned copy flies at twice its turn.
class Projectile : public platform::Component {
 public:
  static constexpr float LOOK_AHEAD = 0.5f;  // world units

  float Speed = 50;                // units per second
  float LifeTime = 3;              // seconds
  std::string ExplosionTemplate;   // created once where it bursts
  float currLifetime = 0;

  void OnEnable() override;
  void Update() override;

 private:
  void Detonate();
  bool detonated = false;
};

}  // namespace quorb
