#pragma once
// Locks the leaderboards tab while the player is not signed in: the tab's toggle takes no
// presses, a lock shows and its icon greys out; once signed in the lock goes and the tab's
// particles play.
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"

namespace quorb {

class UILeaderboardsToggleEnabler : public platform::Component {
 public:
  platform::Handle<platform::Toggle> toggle;
  platform::Handle<platform::GameObject> lockIcon;
  platform::Handle<platform::Graphic> tabIcon;
  platform::Color disabledColor{0.5f, 0.5f, 0.5f, 0.6f};
  platform::Handle<platform::GameObject> particles;

  // Follows the sign-in only when it changed, so a frame without a change costs one compare.
  void Update() override;

 private:
  bool applied = false;
};

}  // namespace quorb
