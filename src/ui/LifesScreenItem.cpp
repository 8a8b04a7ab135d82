/*
 * Shows one source's lives and starts the taking of one. The controller fills the row through
 * SetSource and AddCount; a press runs GetLife here, which lowers the count on show, then the
 * controller's GetLife, which takes the life out of storage and may destroy the row.
 */
#include "ui/LifesScreenItem.h"

#include "localization/Lc.h"
#include "localization/LocalizationController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "progress/LifesManager.h"
#include "ui/LifesScreenController.h"

namespace quorb {

void LifesScreenItem::Awake() {
  if (auto* button = gameObject()->GetComponentInChildren<platform::Button>(true))
    clicked = button->onClick.Subscribe(this, &LifesScreenItem::GetLife);
  // Source keeps the key, not the translated text, so the line can be written again in the new
  // language.
  languageChanged = LocalizationController::onOnLocalizationLoad.Subscribe([this] { ShowSource(); });
}

void LifesScreenItem::ShowSource() {
  if (platform::Text* t = sourceText.Get()) t->text = Lc::Tr("from") + ": " + Lc::Tr(Source.empty() ? "stored_lives" : Source);
}

void LifesScreenItem::SetSource(const std::string& source) {
  Source = source;
  ShowSource();
  currCount = 1;
  if (platform::Text* t = countText.Get()) t->text = "1";
}

void LifesScreenItem::AddCount(int n) {
  currCount += n;
  if (platform::Text* t = countText.Get()) t->text = std::to_string(currCount);
}

void LifesScreenItem::GetLife() {
  if (LifesManager::Instance && LifesManager::Instance->LifesCount() < LifesManager::MAX_LIFES) {
    // Lowered before the controller runs, because it reads 0 as an empty row. The limit test
    // matches the controller's, so at full lives the count stays.
    currCount -= 1;
    if (platform::Text* t = countText.Get()) t->text = std::to_string(currCount);
  }
  // Must stay the last step: the controller may destroy this object.
  if (LifesScreenController::Instance) LifesScreenController::Instance->GetLife(*this);
}

}  // namespace quorb
