#pragma once
// A glowing token that flies from a removed ball to a chest and counts there as one of the
// chest's requirement. Lives on the pooled soul templates; back in the pool when it arrives,
// or when the level changes state (it is then not counted).
#include <string>

#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Handle.h"
#include "scoring/TargetFollower.h"

namespace quorb {

class Chest;

class BallSoul : public TargetFollower {
 public:
  static constexpr float ARRIVAL_DISTANCE = 1.0f;  // world units from the chest
  static constexpr const char* ARRIVAL_SOUND = "vfx_soul_added";

  // Souls active right now: the level's end waits until none is left in flight.
  static int totalAliveCount() { return _totalAliveCount; }

  std::string id;  // what it counts as: a colour's name or the combo id

  void SetChestAndId(Chest* chest, std::string_view soulId);
  Chest* chest() const { return _currChest.Get(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnGameStateChanged(GameState previous, GameState current);
  void Retire();

  static inline int _totalAliveCount = 0;
  platform::Handle<Chest> _currChest;
  platform::Subscription stateChanged;
};

}  // namespace quorb
