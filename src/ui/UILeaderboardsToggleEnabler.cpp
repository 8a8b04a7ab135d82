/*
 * Polls the sign-in state each frame and redraws the tab when it differs from the toggle.
 */
#include "ui/UILeaderboardsToggleEnabler.h"

#include "services/SocialServicesManager.h"

namespace quorb {

void UILeaderboardsToggleEnabler::Update() {
  platform::Toggle* t = toggle.Get();
  if (!t) return;
  const bool signedIn = SocialServicesManager::Authenticated();
  // `applied` forces the first pass, since the toggle may already match while the lock, particles
  // and icon do not.
  if (applied && signedIn == t->interactable()) return;
  applied = true;
  t->SetInteractable(signedIn);
  if (platform::GameObject* lock = lockIcon.Get()) lock->SetActive(!signedIn);
  if (platform::GameObject* p = particles.Get()) p->SetActive(signedIn);
  if (platform::Graphic* icon = tabIcon.Get()) icon->color = signedIn ? platform::Color::White() : disabledColor;
}

}  // namespace quorb
