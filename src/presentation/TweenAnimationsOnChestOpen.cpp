/*
 * Resets the pose on activation, then waits for a parent chest's open event; deactivation drops
 * the subscription, and without a chest nothing plays.
 */
#include "presentation/TweenAnimationsOnChestOpen.h"

#include "platform/scene/GameObject.h"
#include "scoring/Chest.h"

namespace quorb {

void TweenAnimationsOnChestOpen::OnEnable() {
  ResetPose();
  if (Chest* chest = gameObject()->GetComponentInParent<Chest>())
    opened = chest->ChestOpened.Subscribe([this] { Play(punch); });
}

void TweenAnimationsOnChestOpen::OnDisable() { opened = platform::Subscription{}; }

}  // namespace quorb
