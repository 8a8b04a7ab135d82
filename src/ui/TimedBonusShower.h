#pragma once
// The running time pause: a ring that empties as the pause runs out, and its icon, shown only
// while it runs.
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class GameObject;
class Image;
}  // namespace platform

class TimedBonusShower : public platform::Component {
 public:
  platform::Image* image = nullptr;
  platform::GameObject* icon = nullptr;

  // 0 … 1 through the pause; 1 when it is over.
  void OnProgress(float progress);

  void Awake() override;
  void OnEnable() override;

 private:
  platform::Subscription progressUpdated;
};

}  // namespace quorb
