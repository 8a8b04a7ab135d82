#pragma once
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

// Shows the loading cover from the moment a level starts loading until it is in place. It keeps
// listening while its own object is inactive, so it may sit on the cover itself.
class OnLoadingGameStateChanger : public platform::Component {
 public:
  platform::Handle<platform::GameObject> targetSceneObject;

  void Awake() override;

 private:
  void SetTargetActive(bool active);

  platform::Subscription loadStartSubscription;
  platform::Subscription loadedSubscription;
};

}  // namespace quorb
