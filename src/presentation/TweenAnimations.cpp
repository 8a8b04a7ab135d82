#include "presentation/TweenAnimations.h"

#include "platform/scene/GameObject.h"
#include "shooter/ActionShoot.h"

namespace quorb {

void TweenAnimations::OnEnable() {
  ResetPose();
  // A shot always punches, whatever `punch` says.
  shot = ActionShoot::onShooted.Subscribe([this] { Play(true); });
}

void TweenAnimations::OnDisable() { shot = platform::Subscription{}; }

}  // namespace quorb
