/*
 * Polls LifesManager every frame and writes either a countdown or the default text, using the last
 * value written to avoid needless updates. Missing lives come before unlimited ones: the unlimited
 * time shows only when the lives are full. Without a text or a manager, the frame is skipped.
 */
#include "ui/UICooldownLifes.h"

#include <cstdio>

#include "localization/Lc.h"
#include "localization/LocalizationController.h"
#include "platform/scene/GameObject.h"
#include "progress/LifesManager.h"

namespace quorb {

bool UICooldownLifes::InfinityActive() {
  const LifesManager* lifes = LifesManager::Instance;
  // Unlimited lives run while the manager's clock is before their stored end; at the very tick of
  // the end they are over.
  return lifes && lifes->Now().ticks < lifes->staticLifesInfinityBeforeCooldown().ticks;
}

std::string UICooldownLifes::MinutesSeconds(std::int64_t seconds) {
  char out[32];
  std::snprintf(out, sizeof out, "%02lld:%02lld", static_cast<long long>(seconds / 60 % 60),
                static_cast<long long>(seconds % 60));
  return out;
}

std::string UICooldownLifes::HoursMinutesSeconds(std::int64_t seconds) {
  // The hours are not wrapped: 6310 seconds give 01:45:10, and 360000 give 100:00:00.
  char out[40];
  std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return out;
}

void UICooldownLifes::Start() {
  if (!text.Get()) text = gameObject()->GetComponent<platform::Text>();
  defaultText = Lc::Tr("full");
  languageChanged = LocalizationController::onOnLocalizationLoad.Subscribe([this] {
    defaultText = Lc::Tr("full");
    // -2 equals neither a countdown's seconds nor the default text's -1, so the next Update writes
    // whichever applies.
    shown = -2;  // written again in the new language
  });
}

void UICooldownLifes::Update() {
  platform::Text* t = text.Get();
  const LifesManager* lifes = LifesManager::Instance;
  if (!t || !lifes) return;
  if (lifes->LifesCount() < LifesManager::MAX_LIFES) {
    // The fraction of a second is cut off, so the text changes once per whole second.
    const auto s = static_cast<std::int64_t>(lifes->CurrCooldown().TotalSeconds());
    if (s != shown) t->text = MinutesSeconds(s);
    shown = s;
  } else if (InfinityActive()) {
    const auto s = static_cast<std::int64_t>(lifes->CurrInfinityCooldown().TotalSeconds());
    if (s != shown) t->text = HoursMinutesSeconds(s);
    shown = s;
  } else if (shown != -1) {
    t->text = defaultText;
    shown = -1;
  }
}

}  // namespace quorb
