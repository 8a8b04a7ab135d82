#pragma once
#include <vector>

#include "levels/GameMode.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

// Styles the menu by the chosen mode: `isOnObjects` show exactly while the mode is `isOnGameMode`,
// `isOffObjects` exactly while it is not.
class OnChangeGameModeComp : public platform::Component {
 public:
  GameMode isOnGameMode = GameMode::NewOrder;
  std::vector<platform::Handle<platform::GameObject>> isOnObjects;
  std::vector<platform::Handle<platform::GameObject>> isOffObjects;

  void Awake() override;
  void Apply(GameMode mode);

 private:
  platform::Subscription modeChanged;
};

}  // namespace quorb
