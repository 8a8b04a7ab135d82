/*
 * Writes the recorded number of free mode switches after the translated label, as in "x 2" for a
 * count of 2. The count is read on each activation, not followed in between.
 */
#include "ui/UIFreeModeSwitchText.h"

#include "localization/Lc.h"
#include "platform/scene/GameObject.h"
#include "progress/GameDataStorageManager.h"

namespace quorb {

void UIFreeModeSwitchText::OnEnable() {
  platform::Text* text = gameObject()->GetComponent<platform::Text>();
  const int count = GameDataStorageManager::LoadedGameProgressData.freeGameModeSwitch;
  if (!text) return;
  // With none recorded the line says nothing.
  text->text = count > 0 ? Lc::Tr(key) + " x " + std::to_string(count) : std::string();
}

}  // namespace quorb
