/*
 * Picks the title once per enabling, so a count that changes while the window is open leaves it as
 * it is; a missing manager counts as no lives.
 */
#include "ui/MoreLifesScreenText.h"

#include "localization/Lc.h"
#include "platform/scene/GameObject.h"
#include "progress/LifesManager.h"

namespace quorb {

void MoreLifesScreenText::OnEnable() {
  if (!text.Get()) text = gameObject()->GetComponent<platform::Text>();
  platform::Text* t = text.Get();
  if (!t) return;
  const bool some = LifesManager::Instance && LifesManager::Instance->LifesCount() > 0;
  t->text = Lc::Tr(some ? "more_lifes" : "out_of_lifes");
}

}  // namespace quorb
