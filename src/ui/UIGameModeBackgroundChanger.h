#pragma once
#include <string>
#include <vector>

#include "levels/GameMode.h"
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"

namespace quorb {

// Gives the menu's backgrounds the picture (and tint) of the chosen mode; a mode without a
// setting leaves them as they are.
class UIGameModeBackgroundChanger : public platform::Component {
 public:
  struct Setting {
    GameMode gameMode = GameMode::NewOrder;
    std::string sprite;
    platform::Color color{1, 1, 1, 1};
  };
  std::vector<Setting> settings;
  std::vector<platform::Handle<platform::Image>> backgrounds;

  void Awake() override;
  void Apply(GameMode mode);

 private:
  platform::Subscription modeChanged;
};

}  // namespace quorb
