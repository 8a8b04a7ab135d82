#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

class PyrelProjectileScript;

// The interceptor turret's missile: it leaves at a random angle, then curves onto its target
// with turning and speed that both grow with its age, and bursts the target once within one
// unit of it. Three seconds after launch, once it has nothing left to chase, it removes itself.
class HormingMissle : public platform::Component {
 public:
  static constexpr float HIT_DISTANCE = 1;  // world units
  static constexpr float LIFETIME = 3;      // seconds before a missile with nothing to chase goes

  float angleChangingSpeed = 0;          // slerp factor per second at launch
  float movementSpeed = 0;               // world units per second at launch
  float angleSpeedMultiplyByTime = 5;    // turning grows by this times the age, plus one
  float movementSpeedMultiplyByTime = 5; // speed likewise
  float angle = 0;                       // never read

  PyrelProjectileScript* target() const;
  bool initialized() const { return _initialized; }
  bool done() const { return _done; }
  float lifetime() const { return _lifetime; }

  void Initialize(PyrelProjectileScript* target);

  void FixedUpdate() override;

 private:
  // The target is still the shot it was sent for: the same copy, not given back to the pool and
  // armed again for a new flight (which clears the turret's claim).
  bool Chasing() const;

  platform::Handle<PyrelProjectileScript> _target;
  float _lifetime = 0;
  bool _initialized = false;
  bool _done = false;
};

}  // namespace quorb
