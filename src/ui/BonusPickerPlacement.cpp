/*
 * Sets the picker's height above the bottom edge from the game's state, on each state change and
 * on enabling, and leaves its x as it is.
 */
#include "ui/BonusPickerPlacement.h"

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace quorb {

void BonusPickerPlacement::Awake() {
  stateChanged = GameManager::gameStateChanged.Subscribe([this](GameState, GameState next) { Place(next); });
}

// Enabling reads the current state directly, without waiting for the next change.
void BonusPickerPlacement::OnEnable() { Place(GameManager::currGameState()); }

void BonusPickerPlacement::Place(GameState state) {
  auto* rt = gameObject()->GetComponent<platform::RectTransform>();
  if (!rt) return;
  const platform::Vec2 at = rt->anchoredPosition();
  rt->SetAnchoredPosition({at.x, state == GameState::Menu ? menuBottom : otherBottom});
}

}  // namespace quorb
