/*
 * Asks on every update whether unlimited lives are running and switches two objects to match,
 * touching each only when its state differs.
 */
#include "ui/UiInfinityLifesCooldown.h"

#include "ui/UICooldownLifes.h"

namespace quorb {

void UiInfinityLifesCooldown::Update() {
  const bool infinity = UICooldownLifes::InfinityActive();
  if (platform::GameObject* o = infinityObj.Get(); o && o->activeSelf() != infinity) o->SetActive(infinity);
  if (platform::GameObject* o = normalObj.Get(); o && o->activeSelf() == infinity) o->SetActive(!infinity);
}

}  // namespace quorb
