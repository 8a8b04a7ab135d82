/*
 * Two event subscriptions, held from OnEnable to OnDisable, lead to Refresh, which ignores their
 * values and reads the current number from LevelManager.
 */
#include "ui/LevelNumberText.h"

#include <string>

#include "localization/LocalazableUIText.h"
#include "platform/scene/GameObject.h"
#include "progress/LevelManager.h"

namespace quorb {

void LevelNumberText::OnEnable() {
  levelSubscription = LevelManager::onCurrentLevelUpdated.Subscribe([this](int) { Refresh(); });
  modeSubscription = LevelManager::onGameModeChanged.Subscribe([this](GameMode) { Refresh(); });
  // Events raised while the object was disabled were missed, so the text is brought up to date
  // here.
  Refresh();
}

void LevelNumberText::OnDisable() {
  levelSubscription.Unsubscribe();
  modeSubscription.Unsubscribe();
}

void LevelNumberText::Refresh() {
  auto* text = gameObject()->GetComponent<LocalazableUIText>();
  if (!text || !LevelManager::Instance) return;
  text->SetArgs({std::to_string(LevelManager::Instance->GetCurrentLevelNumber())});
}

}  // namespace quorb
