/*
 * Keeps one tooltip reachable through a static pointer and remembers the last key shown, from
 * which a language change rebuilds the text. Showing and hiding switch the whole game object, and
 * IsActive reads that same flag.
 */
#include "ui/TooltipView.h"

#include "localization/Lc.h"
#include "localization/LocalizationController.h"
#include "platform/scene/GameObject.h"

namespace quorb {

void TooltipView::Awake() {
  // A second tooltip leaves before it takes the pointer or subscribes, so its OnDestroy does not
  // clear the first one's pointer.
  if (instance && instance != this) {
    platform::GameObject::Destroy(this);
    return;
  }
  instance = this;
  HideTooltip();
  languageChanged = LocalizationController::onOnLocalizationLoad.Subscribe([this] { UpdateText(); });
}

void TooltipView::OnDestroy() {
  languageChanged = {};
  if (instance == this) instance = nullptr;
}

void TooltipView::ShowTooltip(const std::string& key) {
  currKey = key;
  if (platform::Text* text = tooltipText.Get()) {
    std::string translated = Lc::Tr(key);
    if (text->text != translated) text->text = std::move(translated);
  }
  gameObject()->SetActive(true);
}

void TooltipView::HideTooltip() { gameObject()->SetActive(false); }

bool TooltipView::IsActive() const { return gameObject()->activeSelf(); }

void TooltipView::SetTooltipPosition(platform::Vec3 position) { transform()->SetPosition(position); }

void TooltipView::UpdateText() {
  // A hidden tooltip keeps its key but is not reopened here; the next ShowTooltip translates
  // anyway.
  if (!currKey.empty() && IsActive()) ShowTooltip(currKey);
}

}  // namespace quorb
