// The play field's front: the state machine, the component's lifecycle, the level's flow
// (load, start, end, reset, the level-end test), the tracks, and the frame loop. The rules the
// frame loop and the routines call live beside it (see GameManager.h).
//
// Index of this file:
// [SECTION] Constants
// [SECTION] State machine
// [SECTION] Lifecycle
// [SECTION] Level flow
// [SECTION] Tracks
// [SECTION] Frame loop
#include "core/GameManager.h"

#include <algorithm>
#include <string>

#include "core/Ball.h"
#include "core/MagnetEffect.h"
#include "core/ports/FieldBonuses.h"
#include "core/ports/FieldChests.h"
#include "core/ports/LevelInPlay.h"
#include "core/ports/LevelScore.h"
#include "core/ports/PlayFieldAnalytics.h"
#include "core/ports/ShooterLink.h"
#include "levels/GameSceneLoader.h"
#include "platform/events/Port.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/TrackSpline.h"
#include "platform/spline/TubeMesh.h"
#include "platform/time/Time.h"
#include "pool/PoolManager.h"

namespace quorb {

using platform::EndOfFrame;
using platform::GameObject;
using platform::Port;
using platform::Routine;
using platform::RoutineHandle;
using platform::Time;
using platform::TrackSpline;
using platform::TubeMesh;
using platform::Vec3;
using platform::WaitForSeconds;

// [SECTION] Constants

namespace {

constexpr float kLevelStartDelay = 2.0f;            // seconds of game time from the load to LevelStarting
constexpr float kLevelCompleteDelay = 1.0f;         // seconds before the won level opens its chests
constexpr float kChestsOpeningTime = 3.0f;          // seconds over which all chests of a level open
constexpr float kChestChanceStep = 3.0f;            // chest i (from 1) opens with chance i / 3
constexpr double kHiddenMagnetEnd = 0.001;          // track percent: a hidden tube spans (0, this)
constexpr size_t kChainHeadroom = 64;               // inserted balls a chain may gain over the level's count

}  // namespace

GameManager* GameManager::Instance = nullptr;
GameState GameManager::_currGameState = GameState::Menu;
GameState GameManager::_prevGameState = GameState::Menu;
bool GameManager::CanLose = false;
float GameManager::startLineLengthMultiplier = 1;

platform::Event<GameManager, GameState, GameState> GameManager::gameStateChanged{"gameStateChanged"};
platform::Event<GameManager, float> GameManager::LevelProgressUpdated{"LevelProgressUpdated"};
platform::Event<GameManager, std::span<TrackSpline* const>> GameManager::computersChange{"computersChange"};
platform::Event<GameManager, Ball*> GameManager::BallSpawned{"BallSpawned"};
platform::Event<GameManager> GameManager::OnBallPlaced{"OnBallPlaced"};
platform::Event<GameManager, float> GameManager::timedSpeedChangeProgress{"timedSpeedChangeProgress"};
platform::Event<GameManager, std::span<const Vec3>, std::span<const BallConfig>, int, bool> GameManager::ballsLineDestroyed{
    "ballsLineDestroyed"};

// [SECTION] State machine

void GameManager::SetCurrGameState(GameState value) {
  if (value == _currGameState) return;
  const GameState old = _currGameState;
  _prevGameState = old;
  _currGameState = value;
  gameStateChanged.Raise(old, value);
}

void GameManager::OnGameStateChanged(GameState previous, GameState next) {
  Time::SetTimeScale(next == GameState::Pause ? 0.0f : 1.0f);
  if (previous == GameState::Pause && next == GameState::Menu)
    Port<PlayFieldAnalytics>::Get().CustomEvent("level_exit", {{"level", std::to_string(CurrentLevelNumber())},
                                               {"score", std::to_string(Port<LevelScore>::Get().LevelScores())}});
}

int GameManager::CurrentLevelNumber() const { return Port<LevelInPlay>::Get().CurrentLevelNumber(); }

// [SECTION] Lifecycle

void GameManager::Awake() {
  if (Instance && Instance != this) {
    GameObject::Destroy(this);
    return;
  }
  Instance = this;
  Pool::PoolManager::AddPoolEntry(ballBaseTemplate.Template, ballBaseTemplate.Count);
  levelLoadedSubscription = GameSceneLoader::OnLevelLoaded.Subscribe([this] { LevelLoaded(); });
  // The spacing is the template's own scale, read from a copy made for the purpose.
  if (GameObject* probe = GameObject::Instantiate(ballBaseTemplate.Template)) {
    size = probe->transform()->localScale().x;
    probe->SetActive(false);
    GameObject::Destroy(probe);
  }
  stateSubscription = gameStateChanged.Subscribe(this, &GameManager::OnGameStateChanged);
  collectedAtEnd.reserve(kChainHeadroom);
  availableColors.reserve(BALL_COLORS.size());
  selectedColors.reserve(BALL_COLORS.size());
  colorScratch.reserve(BALL_COLORS.size());
}

void GameManager::OnDestroy() {
  if (Instance != this) return;
  // The balls may already be gone with the pool at shutdown: forget them without touching them.
  retiredTracks.clear();
  _tracks.clear();
  Instance = nullptr;
  _currGameState = GameState::Menu;
  _prevGameState = GameState::Menu;
  CanLose = false;
  startLineLengthMultiplier = 1;
}

void GameManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return;
  if ((_currGameState == GameState::InGame || _currGameState == GameState::LevelStarting) && Time::timeScale() > 0)
    SetCurrGameState(GameState::Pause);
}

RoutineHandle GameManager::StartTrackRoutine(Track& track, Routine routine) {
  // A track of an earlier set-up keeps no routine: it is freed at the next frame step.
  if (!CurrentTrack(&track)) return {};
  return StartRoutine(std::move(routine));
}

void GameManager::StopTrackRoutine(RoutineHandle handle) {
  if (handle.IsRunning()) StopRoutine(handle);
}

// [SECTION] Level flow

void GameManager::LevelLoaded() {
  if (GameSceneLoader::Instantiatedlevel()) {
    StopTrackRoutine(levelLoadedRoutine);
    levelLoadedRoutine = StartRoutine(LevelLoadedRoutine());
  } else {
    ResetVariables();
    SetCurrGameState(GameState::Menu);
  }
}

Routine GameManager::LevelLoadedRoutine() {
  co_await WaitForSeconds{kLevelStartDelay};
  StartGame();
  Port<PlayFieldAnalytics>::Get().CustomEvent("level_start", {{"level", std::to_string(CurrentLevelNumber())}});
}

void GameManager::StartGame() {
  gameStarted = true;
  bonusTimeScale = 1;
  lineSpeedMultiplier = 1;
  // A speed-up of the last level must not read as still running in this one.
  StopTrackRoutine(lineSpeedUpHandle);
  SetCurrGameState(GameState::LevelStarting);
  levelstartTime = Time::time();
}

void GameManager::GameOver() {
  gameStarted = false;
  StopTrackRoutine(endLevelRoutine);
  endLevelRoutine = StartRoutine(WaitSoulsAndGameOver());
}

void GameManager::LevelCompleted() {
  gameStarted = false;
  StopTrackRoutine(endLevelRoutine);
  endLevelRoutine = StartRoutine(WaitSoulsAndCompleteLevel());
}

// Run after every removal: the last ball gone loses the level in LevelEnding and wins it in
// play once every ball has been spawned; anything else (balls left to spawn, a level not in
// play) ends nothing.
void GameManager::TestLevelEnd() {
  if (GetTotalBallCount() != 0) return;
  if (_currGameState == GameState::LevelEnding)
    GameOver();
  else if (_currGameState == GameState::InGame && _spawnedBalls >= _levelBallsCount)
    LevelCompleted();
}

Routine GameManager::WaitSoulsAndGameOver() {
  while (Port<FieldChests>::Get().BallSoulsAlive() > 0) co_await EndOfFrame{};
  const int levelTime = static_cast<int>(Time::time() - levelstartTime);
  Port<PlayFieldAnalytics>::Get().CustomEvent("game_over", {{"level", std::to_string(CurrentLevelNumber())},
                                            {"score", std::to_string(Port<LevelScore>::Get().LevelScores())},
                                            {"combo", std::to_string(_totalComboPerLevel)},
                                            {"bonuses_used", std::to_string(Port<FieldBonuses>::Get().UsedBonuses())},
                                            {"level_time", std::to_string(levelTime)},
                                            {"shoot_count", std::to_string(Port<ShooterLink>::Get().ShootCount())}});
  SetCurrGameState(GameState::GameOver);
}

Routine GameManager::WaitSoulsAndCompleteLevel() {
  co_await WaitForSeconds{kLevelCompleteDelay};
  while (Port<FieldChests>::Get().BallSoulsAlive() > 0) co_await EndOfFrame{};
  const int count = Port<FieldChests>::Get().OpenedChestCount();
  for (int i = 0; i < count; ++i) {
    Port<FieldChests>::Get().OpenChest(i, static_cast<float>(i + 1) / kChestChanceStep);
    co_await WaitForSeconds{kChestsOpeningTime / static_cast<float>(count)};
  }
  SetCurrGameState(GameState::LevelComplete);
}

void GameManager::ResetVariables() {
  resetting = true;
  CanLose = false;

  StopAllRoutines();

  EndSlowMotion();

  bonusTimeScale = 1;
  gameStarted = false;
  _totalBallsWithAdd = 0;
  _totalComboPerLevel = 0;
  SetSpawnedBalls(0);
  lineSpeedMultiplier = 1;
  availableColors.clear();

  // Every ball goes back to the pool without effect, score or event. The tables stay until the
  // chains are empty, so the removals find their tracks.
  for (size_t i = 0; i < _tracks.size(); ++i) {
    const std::vector<Ball*> chain = _tracks[i]->ballsDictionaries;
    RemoveBallsLine(chain, RemovalFlags::Silent);
  }
  Port<FieldChests>::Get().ClearOpenedChests();
  ballsAddWithoutCheck = 0;
  for (auto& t : _tracks) {
    GameObject* flying = t->newBallTransformDict.Get();
    if (flying && flying->activeInHierarchy()) Pool::PoolManager::PoolObject(flying);
  }

  // The entries stay in memory until the next frame step: a routine step or frame step that
  // caused this reset may still be reading its track.
  for (auto& t : _tracks) retiredTracks.push_back(std::move(t));
  _tracks.clear();
  ++setupSerial;
  resetting = false;
}

void GameManager::SetSpawnedBalls(int value) {
  _spawnedBalls = value;
  float p = 0;
  if (_levelBallsCount > 0) p = std::clamp(static_cast<float>(value) / static_cast<float>(_levelBallsCount), 0.0f, 1.0f);
  else if (value > 0) p = 1;
  LevelProgressUpdated.Raise(p);
}

// [SECTION] Tracks

Track* GameManager::FindTrack(const TrackSpline* spline) const {
  if (!spline) return nullptr;
  for (const auto& t : _tracks)
    if (t->key == spline) return t.get();
  return nullptr;
}

Track* GameManager::TrackOf(const Ball* ball) const { return ball ? FindTrack(ball->track()) : nullptr; }

Track* GameManager::CurrentTrack(Track* track) const {
  return track && track->setupSerial == setupSerial ? track : nullptr;
}

void GameManager::SetComputers(std::span<TrackSpline* const> computers, std::span<const SplineSettings> settings) {
  _splines.assign(computers.begin(), computers.end());
  _splinesSettings.assign(settings.begin(), settings.end());
  lastPlayedLevel = CurrentLevelNumber();
  ResetVariables();

  // Room for every ball the level can hold, so the frame step and shots never grow a list.
  const size_t capacity = static_cast<size_t>(std::max(_levelBallsCount, 0)) + kChainHeadroom;
  for (TrackSpline* spline : _splines) {
    auto t = std::make_unique<Track>();
    t->spline = spline;
    t->key = spline;
    t->setupSerial = setupSerial;
    t->changedSpeed = calculatedSpeed();
    t->splineLength = spline ? static_cast<float>(spline->CalculateLength(0, 1)) : 0.0f;
    if (spline) spline->placements();  // built now, so the first frame of play does not pay for it
    t->ballsDictionaries.reserve(capacity);
    t->currlistToMoveDict.reserve(capacity);
    t->listToMoveBackward.reserve(capacity);
    for (MagnetEffect* effect : MagnetEffect::magnetEffectsList) {
      if (effect->spline.Get() != spline) continue;
      if (TubeMesh* tube = effect->gameObject()->GetComponent<TubeMesh>()) {
        HideMagnet(tube);
        t->magnetSplinesDict = tube;
      }
      break;
    }
    if (!t->magnet())
      platform::Log::Warning("[GameManager] a track has no magnet effect; shots on it are ignored");
    _totalBallsWithAdd = _levelBallsCount;
    _tracks.push_back(std::move(t));
  }
  insertionFront.reserve(capacity);
  matchList.reserve(capacity);
  chainDistances.reserve(capacity);
  chainConfigs.reserve(capacity);
  groups.reserve(capacity);
  computersChange.Raise(std::span<TrackSpline* const>(_splines));
}

void GameManager::SetMagnetKey(TubeMesh* tube, double start, double end) {
  if (!tube) return;
  tube->SetThicknessKeyRange(0, start, end);
  tube->Rebuild();
}

void GameManager::HideMagnet(TubeMesh* tube) {
  if (!tube) return;
  tube->SetClipRange(0, kHiddenMagnetEnd);
  SetMagnetKey(tube, 0, kHiddenMagnetEnd);
}

void GameManager::ShowMagnet(TubeMesh* tube, double from, double to) {
  if (!tube) return;
  tube->SetClipRange(from, to);
  SetMagnetKey(tube, from, to);
}

// [SECTION] Frame loop

void GameManager::Update() {
  retiredTracks.clear();
  Ball::KeepVisualsOnBalls();
  if (!gameStarted) return;
  const std::uint32_t serial = setupSerial;
  // The count is read again for every track: a step may end the level.
  for (size_t i = 0; i < _tracks.size(); ++i) {
    StepTrack(*_tracks[i]);
    if (serial != setupSerial) return;  // a listener replaced the level during the step
  }
}

void GameManager::StepTrack(Track& track) {
  if (track.spline && !track.placingBall) {
    CalculateSpeed(track);
    TrySpawnNewBall(track);
    if (!RemoveLoneFinalBall(track)) PushChain(track);
  }
  UpdateDistanceReached(track);
}

bool GameManager::HoldsOnlyFinalBall(const Track& track) {
  const auto& chain = track.ballsDictionaries;
  return chain.size() == 1 && chain[0]->ballConfig().ballType == BallType::Final;
}

// A cleared track still holds its final ball; removing it may win the level.
bool GameManager::RemoveLoneFinalBall(Track& track) {
  if (!HoldsOnlyFinalBall(track)) return false;
  Ball* last = track.ballsDictionaries[0];
  RemoveBallsLine(std::span<Ball* const>(&last, 1), RemovalFlags::FinalBall);
  return true;
}

void GameManager::PushChain(Track& track) { moveBalls(track, track.ballsDictionaries, 0, 0); }

void GameManager::UpdateDistanceReached(Track& track) {
  const auto& chain = track.ballsDictionaries;
  if (chain.empty() || track.splineLength <= 0) return;
  track.distanceReached = std::clamp(static_cast<float>(chain.front()->position()) / track.splineLength, 0.0f, 1.0f);
}

}  // namespace quorb
