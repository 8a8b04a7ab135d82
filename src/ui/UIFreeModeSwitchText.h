#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace quorb {

// "Free mode switches x 2" on the game-mode screen; empty while none are recorded.
class UIFreeModeSwitchText : public platform::Component {
 public:
  std::string key = "free_mode_switch";

  void OnEnable() override;
};

}  // namespace quorb
