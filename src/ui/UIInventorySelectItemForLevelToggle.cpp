/*
 * Shows the permanent stock of one bonus and passes the toggle's final state to BonusesManager
 * when the button is disabled.
 */
#include "ui/UIInventorySelectItemForLevelToggle.h"

#include <string>

#include "bonuses/BonusesManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace quorb {

void UIInventorySelectItemForLevelToggle::Awake() { _toggle = gameObject()->GetComponent<platform::Toggle>(); }

void UIInventorySelectItemForLevelToggle::OnEnable() {
  // Every showing starts unselected, even for a button without a bonus, which stops at the next
  // line.
  if (_toggle) _toggle->SetIsOn(false);
  if (bonusType == BonusType::None) return;
  currCount = BonusesManager::permanentInventory().Get(bonusType, 0);
  if (_toggle) _toggle->SetInteractable(currCount > 0);
  if (LockedItem) LockedItem->SetActive(currCount <= 0);
  if (NormalItem) NormalItem->SetActive(currCount > 0);
  if (countText) countText->text = currCount > 0 ? std::to_string(currCount) : std::string();
}

void UIInventorySelectItemForLevelToggle::OnDisable() {
  // The choice must be read before the toggle is cleared below. An unselected bonus is reported
  // too, as false.
  SelectBonus(_toggle && _toggle->isOn());
  if (_toggle) _toggle->SetIsOn(false);
}

void UIInventorySelectItemForLevelToggle::SelectBonus(bool selected) {
  if (bonusType != BonusType::None) BonusesManager::SelectBonusForLevel(bonusType, selected);
}

}  // namespace quorb
