/*
 * Writes the life count into a text, on enabling and on each update from LifesManager.
 */
#include "ui/UILifesCount.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "progress/LifesManager.h"

namespace quorb {

void UILifesCount::Awake() {
  if (!text.Get()) text = gameObject()->GetComponent<platform::Text>();
  updated = LifesManager::OnLifesCountUpdate.Subscribe([this](std::int32_t count) { Apply(count); });
}

void UILifesCount::OnEnable() {
  if (LifesManager::Instance) Apply(LifesManager::Instance->LifesCount());
}

void UILifesCount::Apply(int count) {
  platform::Text* t = text.Get();
  if (!t) return;
  // The earlier punch is finished first, so that quick changes do not stack punches on a
  // half-scaled text.
  punch.Complete(true);
  t->text = justCount ? std::to_string(count) : std::to_string(count) + " / " + std::to_string(LifesManager::MAX_LIFES);
  // While hidden, only the text changes.
  if (gameObject()->activeInHierarchy())
    punch = platform::Tween::PunchScale(t->transform(), platform::Vec3::One() * 0.3f, 0.75f, 10, 1);
}

}  // namespace quorb
