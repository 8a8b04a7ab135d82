#include "shooter/Player.h"

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "core/ports/LevelInPlay.h"
#include "platform/events/Port.h"

namespace quorb {

Player* Player::Instance = nullptr;

void Player::Awake() {
  Instance = this;
  if (playerGun) playerGun->SetActive(false);
  stateSubscription = GameManager::gameStateChanged.Subscribe(this, &Player::OnGameStateChanged);
}

void Player::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Player::OnGameStateChanged(GameState, GameState next) {
  if (!playerGun) return;
  switch (next) {
    case GameState::LevelStarting: {
      playerGun->SetActive(true);
      const GameMode mode = platform::Port<LevelInPlay>::Get().CurrentGameMode();
      if (mode == GameMode::Classic) {
        const GameManager* gm = GameManager::Instance;
        if (gm && !gm->playerSpawnPositions.empty() && gm->playerSpawnPositions.front())
          playerGun->transform()->SetPosition(gm->playerSpawnPositions.front()->position());
      } else if (mode == GameMode::NewOrder) {
        playerGun->transform()->SetPosition(basePlayerPos);
      }
      break;
    }
    case GameState::InGame:
      playerGun->SetActive(true);
      break;
    default:
      playerGun->SetActive(false);
      break;
  }
}

}  // namespace quorb
