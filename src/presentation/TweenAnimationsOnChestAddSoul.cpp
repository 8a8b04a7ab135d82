/*
 * Plays once on activation and again for each soul event of a parent chest, with the subscription
 * held only while active; without a chest, only the activation plays.
 */
#include "presentation/TweenAnimationsOnChestAddSoul.h"

#include "platform/scene/GameObject.h"
#include "scoring/Chest.h"

namespace quorb {

void TweenAnimationsOnChestAddSoul::OnEnable() {
  if (Chest* chest = gameObject()->GetComponentInParent<Chest>())
    soulAdded = chest->SoulAdded.Subscribe([this] { Play(punch); });
  Play(punch);
}

void TweenAnimationsOnChestAddSoul::OnDisable() { soulAdded = platform::Subscription{}; }

}  // namespace quorb
