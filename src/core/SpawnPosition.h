#pragma once
#include <cstdint>

#include "platform/scene/Component.h"

namespace quorb {

enum class SpawnObject : std::int32_t { Player = 0, Item = 1 };

// Marks a spawn point in a level template: the shooter's place, or an item's. No behaviour of
// its own; the track set-up collects the Player marks.
class SpawnPosition : public platform::Component {
 public:
  SpawnObject spawnObject = SpawnObject::Player;
};

}  // namespace quorb
