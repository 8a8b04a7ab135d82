/*
 * Keeps one manager for the screens, which links level loading and state changes to the game state
 * and a panel, and plays button sounds. It hears state changes from Awake on, even while disabled,
 * but load starts only while enabled.
 */
#include "screens/UIManager.h"

#include "core/GameManager.h"
#include "platform/audio/AudioHub.h"
#include "platform/log/Log.h"
#include "levels/GameSceneLoader.h"

namespace quorb {

UIManager* UIManager::Instance = nullptr;

void UIManager::Awake() {
  // Returning here keeps a duplicate from replacing Instance or subscribing to state changes.
  if (Instance && Instance != this) {
    platform::GameObject::Destroy(this);
    return;
  }
  Instance = this;
  stateSubscription = GameManager::gameStateChanged.Subscribe(this, &UIManager::OnGameStateChanged);
}

void UIManager::OnEnable() {
  loadStartSubscription = GameSceneLoader::OnLevelLoadStart.Subscribe(this, &UIManager::OnLevelLoadingStart);
}

void UIManager::OnDisable() { loadStartSubscription.Unsubscribe(); }

void UIManager::OnDestroy() {
  // A duplicate's destruction must not clear the pointer to the manager in charge.
  if (Instance != this) return;
  Instance = nullptr;
}

void UIManager::OnGameStateChanged(GameState, GameState) {
  if (platform::GameObject* panel = secondChancePanel.Get()) panel->SetActive(false);
}

void UIManager::OnLevelLoadingStart() { GameManager::SetCurrGameState(GameState::Loading); }

void UIManager::ShowSecondChancePanel() {
  if (platform::GameObject* panel = secondChancePanel.Get()) panel->SetActive(true);
}

void UIManager::PlayButtonSound() { PlayGroup(audioPointerOver); }

void UIManager::PlayButtonSoundClick() { PlayGroup(audioClick); }

void UIManager::MenuButtonClick() { platform::Log::Info("MenuButtonClick"); }

void UIManager::PlayGroup(const std::string& group) {
  // Without an audio hub the sound is skipped.
  if (platform::AudioHub* hub = platform::AudioHub::Instance()) hub->PlaySound(group, 1);
}

}  // namespace quorb
