#pragma once
// Retires its scene object after `LifeTime` seconds of game time: back to the object pool, or
// destroyed when `justDestroy`. It can also retire on any change of the game's state and when
// it is deactivated. The timer starts again from 0 every time the object is deactivated.
#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

class TimedDestroy : public platform::Component {
 public:
  // [SECTION] Editor-set values
  float LifeTime = 3;  // seconds
  bool _destroyOnGameStateChange = false;
  bool _destroyOnDisable = false;
  bool justDestroy = false;

  float currTime() const { return _currTime; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Retire();
  void Deactivated();

  float _currTime = 0;
  platform::Subscription stateChanged;
};

}  // namespace quorb
