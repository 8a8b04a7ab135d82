/*
 * Feeds AnimatedCounter with the stored-lives count and reacts as the shown number changes.
 * Subscribe sets the two badges for the starting count; after that OnValueShown switches them with
 * the number on display.
 */
#include "ui/LifesBageUiHolder.h"

#include <algorithm>

#include "ui/LifesScreenController.h"

namespace quorb {

int LifesBageUiHolder::CurrentValue() const { return LifesScreenController::StoredLivesCount(); }

void LifesBageUiHolder::Subscribe() {
  valueChanged = LifesScreenController::OnLifesStorageCountChanged.Subscribe([this](int count) { UpdateCount(count); });
  const int count = CurrentValue();
  if (platform::GameObject* o = notificationObj.Get()) o->SetActive(count > 0);
  if (platform::GameObject* o = emptyLifesObj.Get()) o->SetActive(count <= 0);
}

// Gives one icon even for 0, and large wins stop at MAX_ICONS.
int LifesBageUiHolder::IconsFor(int amount) const { return std::clamp(amount, 1, MAX_ICONS); }

void LifesBageUiHolder::OnValueShown(int previous, int value) {
  // A gain and a loss punch in opposite directions; an unchanged value gives neither punch nor
  // sound.
  if (value != previous) Punch(value > previous ? PUNCH : -PUNCH);
  if (value > previous) PlaySound("vfx_coin_to_inventory");
  if (platform::GameObject* o = notificationObj.Get()) o->SetActive(value > 0);
  if (platform::GameObject* o = emptyLifesObj.Get()) o->SetActive(value <= 0);
}

}  // namespace quorb
