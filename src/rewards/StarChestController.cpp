#include "rewards/StarChestController.h"

#include <algorithm>

#include "core/GameManager.h"
#include "platform/audio/AudioHub.h"
#include "platform/random/Random.h"
#include "platform/tween/Tween.h"
#include "progress/GameDataStorageManager.h"
#include "rewards/ChestController.h"
#include "scoring/ScoreManager.h"

namespace quorb {

namespace {

constexpr const char* kStarBookedSound = "vfx_coin_to_inventory";
constexpr const char* kStarAppearsSound = "vfx_coin_appear";

void Play(const char* sound) {
  platform::AudioHub* hub = platform::AudioHub::Instance();
  if (hub && hub->SoundsReady()) hub->PlaySound(sound);
}

int Counted(int stars) { return std::clamp(stars, 0, StarChestController::STARS_TO_OPEN); }

}  // namespace

void StarChestController::SetLastValue(int value) {
  const int old = _lastValue;
  _lastValue = value;
  onStarsCountChanged.Raise(value);
  if (!_initialized) return;
  if (value > old) Play(kStarBookedSound);
  GameDataStorageManager::Save();
}

int StarChestController::starsInFlight() const {
  return static_cast<int>(std::count_if(flights.begin(), flights.end(), [](const auto& f) { return f.IsActive(); }));
}

void StarChestController::OpenStarsChest() {
  if (!CanOpen() || !ChestController::Instance) return;
  ChestController::Instance->OpenStarsChest();
  SetLastValue(0);
}

void StarChestController::UpdateCount(int stars) {
  if (!_initialized) return;
  _countForAddWithStars = stars;
  if (isActiveAndEnabled() && _counterShown) {
    StopRoutine(mainRoutine);
    mainRoutine = StartRoutine(StarRoutine());
  } else {
    _waitingForStart = true;
  }
}

platform::Routine StarChestController::StarRoutine() {
  while (_countForAddWithStars > 0) {
    --_countForAddWithStars;
    InstantiateStar(1);
    co_await platform::WaitForSeconds{STAR_INTERVAL};
  }
}

void StarChestController::InstantiateStar(int value) {
  std::erase_if(flights, [](const platform::TweenHandle& f) { return !f.IsActive(); });
  Play(kStarAppearsSound);
  const float flight = platform::Random::Range(STAR_FLIGHT_MIN, STAR_FLIGHT_MAX);
  onStarSetOff.Raise(flight);
  flights.push_back(platform::Tween::DelayedCall(
                        flight, [this, value] { SetLastValue(Counted(_lastValue + value)); }, false)
                        .SetLink(this));
}

void StarChestController::ForseEnd() {
  StopRoutine(mainRoutine);
  // A completed flight books its star.
  for (platform::TweenHandle& f : flights) f.Complete(true);
  flights.clear();
  const int pending = _countForAddWithStars + (_wonLevelWaiting ? _wonLevelStars : 0);
  _countForAddWithStars = 0;
  _waitingForStart = false;
  _wonLevelStars = 0;
  _wonLevelWaiting = false;
  if (pending > 0) SetLastValue(Counted(_lastValue + pending));
}

int StarChestController::StarsOfWonLevel() const {
  ScoreManager* score = ScoreManager::Instance;
  if (!score || score->levelScores() <= 0) return 0;
  return std::max(0, score->GetStarsCountFromTotalBalls());
}

void StarChestController::OnGameStateChanged(GameState previous, GameState current) {
  if (current == GameState::LevelComplete) {
    _wonLevelWaiting = true;
    _wonLevelStars = StarsOfWonLevel();
    return;
  }
  // The won level's screen goes (for the next level, the menu or anything else but the pause):
  // its stars set off, after any still on their way are booked. A level left in another way
  // brings none.
  const bool leavesWonLevel = previous == GameState::LevelComplete && current != GameState::Pause;
  if (!leavesWonLevel && current != GameState::Loading) return;
  // Stars already booked (the app lost its focus on the screen) are not waiting any more.
  const int stars = leavesWonLevel && _wonLevelWaiting ? _wonLevelStars : 0;
  _wonLevelWaiting = false;
  _wonLevelStars = 0;
  ForseEnd();
  if (stars > 0 && _lastValue < STARS_TO_OPEN) UpdateCount(std::min(STARS_TO_OPEN - _lastValue, stars));
}

void StarChestController::WriteSavedValues(GameProgressData& record) const { record.chestStarsCount = _lastValue; }

void StarChestController::Awake() {
  Instance = this;
  stateChanged = GameManager::gameStateChanged.Subscribe(
      [this](GameState previous, GameState current) { OnGameStateChanged(previous, current); });
  // A won level's score may still grow on its screen (what is left of its bonuses pays).
  scoresUpdated = ScoreManager::levelScoresUpdated.Subscribe([this](int) {
    if (_wonLevelWaiting && GameManager::currGameState() == GameState::LevelComplete) _wonLevelStars = StarsOfWonLevel();
  });
  saveRegistration = GameDataStorageManager::AddSaveSource(*this);
}

void StarChestController::SetCounterShown(bool shown) {
  if (shown == _counterShown) return;
  _counterShown = shown;
  if (!shown) {
    ForseEnd();
  } else if (_waitingForStart && isActiveAndEnabled()) {
    _waitingForStart = false;
    mainRoutine = StartRoutine(StarRoutine());
  }
}

void StarChestController::OnEnable() {
  if (_waitingForStart) {
    // Stars sent while it was away set off now, or once the counter shows.
    if (_counterShown) {
      _waitingForStart = false;
      mainRoutine = StartRoutine(StarRoutine());
    }
  } else {
    _initialized = false;
    // A record from elsewhere may hold more than a chest takes; it counts as a full chest.
    SetLastValue(Counted(GameDataStorageManager::LoadedGameProgressData.chestStarsCount));
  }
  _initialized = true;
}

void StarChestController::OnDisable() { ForseEnd(); }

void StarChestController::OnDestroy() {
  stateChanged = platform::Subscription{};
  scoresUpdated = platform::Subscription{};
  saveRegistration = SaveRegistration{};
  if (Instance == this) Instance = nullptr;
}

void StarChestController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) ForseEnd();
}

void StarChestController::OnApplicationQuit() { ForseEnd(); }

}  // namespace quorb
