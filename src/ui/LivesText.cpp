/*
 * Shows the life count and the countdown to the next life. Enabling and each count event go
 * through Refresh, which ends in Update, so both texts change together; between those, Update
 * rewrites the countdown only when the displayed second differs.
 */
#include "ui/LivesText.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "localization/Lc.h"
#include "progress/LifesManager.h"

namespace quorb {

void LivesText::OnEnable() {
  countSubscription = LifesManager::OnLifesCountUpdate.Subscribe([this](std::int32_t) { Refresh(); });
  Refresh();
}

void LivesText::OnDisable() { countSubscription.Unsubscribe(); }

void LivesText::Refresh() {
  const LifesManager* lifes = LifesManager::Instance;
  if (platform::Text* t = countText.Get()) t->text = Lc::Tr("lives") + ": " + std::to_string(lifes ? lifes->LifesCount() : 0);
  // No countdown equals -1, so the Update call below gets past its equality check and rewrites the
  // text.
  shownSeconds = -1;
  Update();
}

void LivesText::Update() {
  platform::Text* t = cooldownText.Get();
  const LifesManager* lifes = LifesManager::Instance;
  if (!t) return;
  const bool waiting = lifes && lifes->LifesCount() < LifesManager::MAX_LIFES && lifes->CurrCooldown().ticks > 0;
  // Rounded up, so 0.4 s left still reads 0:01, and 753.2 s becomes 754, shown as 12:34.
  const std::int64_t seconds = waiting ? static_cast<std::int64_t>(std::ceil(lifes->CurrCooldown().TotalSeconds())) : 0;
  if (seconds == shownSeconds) return;
  shownSeconds = seconds;
  if (!waiting) {
    t->text.clear();
    return;
  }
  char clock[48];
  std::snprintf(clock, sizeof clock, "%lld:%02lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  t->text = Lc::Tr("next_life_in") + " " + clock;
}

}  // namespace quorb
