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
  // A level's tracks (and with them Classic's gun place) stand a moment after its load began.
  tracksSubscription = GameManager::computersChange.Subscribe([this](std::span<platform::TrackSpline* const>) {
    const GameState state = GameManager::currGameState();
    if (playerGun && (state == GameState::Loading || state == GameState::LevelStarting)) PlaceGun();
  });
}

void Player::OnDestroy() {
  // Another player may have taken over the static pointer since, so only the current one clears
  // it.
  if (Instance == this) Instance = nullptr;
}

void Player::OnGameStateChanged(GameState, GameState next) {
  if (!playerGun) return;
  switch (next) {
    // The gun stands in its place from the level's load on, not only once the intro starts.
    case GameState::Loading:
    case GameState::LevelStarting:
      playerGun->SetActive(true);
      PlaceGun();
      break;
    case GameState::InGame:
      playerGun->SetActive(true);
      break;
    default:
      playerGun->SetActive(false);
      break;
  }
}

void Player::PlaceGun() {
  const GameMode mode = platform::Port<LevelInPlay>::Get().CurrentGameMode();
  if (mode == GameMode::Classic) {
    const GameManager* gm = GameManager::Instance;
    if (gm && !gm->playerSpawnPositions.empty() && gm->playerSpawnPositions.front())
      playerGun->transform()->SetPosition(gm->playerSpawnPositions.front()->position());
  } else if (mode == GameMode::NewOrder) {
    playerGun->transform()->SetPosition(basePlayerPos);
  }
}

}  // namespace quorb
