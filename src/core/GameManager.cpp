// The play field.
//
// Index of this file:
// [SECTION] Constants
// [SECTION] State machine
// [SECTION] Lifecycle
// [SECTION] Level start, end and reset
// [SECTION] Tracks
// [SECTION] Frame loop
// [SECTION] Spawning and colours
// [SECTION] Movement and speed
// [SECTION] Movement routines
// [SECTION] Insertion
// [SECTION] Matching
// [SECTION] Removal
#include "core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Ball.h"
#include "core/MagnetEffect.h"
#include "core/PlayFieldHooks.h"
#include "platform/audio/AudioHub.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/PathCursor.h"
#include "platform/spline/TrackSpline.h"
#include "platform/spline/TubeMesh.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/PoolManager.h"
#include "progress/GameSceneLoader.h"

namespace quorb {

using platform::EndOfFrame;
using platform::GameObject;
using platform::NextFrame;
using platform::Quat;
using platform::Routine;
using platform::RoutineHandle;
using platform::Time;
using platform::TrackSpline;
using platform::TubeMesh;
using platform::Vec3;
using platform::WaitForSeconds;
using platform::WaitForSecondsRealtime;

// [SECTION] Constants

namespace {

constexpr float kLevelStartDelay = 2.0f;            // seconds of game time from the load to LevelStarting
constexpr float kSlowDownRate = 20.0f;              // units per second per second, back to calculatedSpeed
constexpr float kBehindStartSpeedFactor = 10.0f;    // a chain whose head is behind the track start returns this fast
constexpr float kLevelEndingAcceleration = 2.0f;    // per second: the chains race exponentially into the end
constexpr float kPlacingAcceleration = 4.0f;        // per second: growth of the making-room and gap-closing speed
constexpr double kPullShortfall = 0.1;              // world units: a pull stops this short of its distance
constexpr double kRecoilShare = 0.3;                // the knock-back after a pull, as a share of its distance
constexpr float kMinRecoilSpeed = 3.0f;             // units per second
constexpr double kMagnetRedrawStep = 0.0015;        // track percent the tube end must shrink by to be redrawn
constexpr double kHiddenMagnetEnd = 0.001;          // track percent: a hidden tube spans (0, this)
constexpr double kRewindDistance = 8.0;             // world units a rewind pulls a chain back
constexpr float kSecondChanceInterval = 1.0f;       // seconds of game time between two second-chance requests
constexpr float kShortSpeedUpDuration = 0.35f;      // seconds of real time
constexpr float kShortSpeedUpMultiplier = 10.0f;
constexpr float kFlightSpeedFactor = 1.5f;          // a shot ball flies to its slot at 1.5 × PlacingBallSpeed
constexpr float kArrivalDistance = 0.05f;           // world units: a flying ball this close has arrived
constexpr float kCheckDelay = 0.05f;                // seconds of game time between placing and the match check
constexpr float kBallPlacedEventDelay = 0.1f;       // seconds of real time
constexpr int kQuickShotLimit = 2;                  // more flights than this since the last check: match at once
constexpr float kLevelCompleteDelay = 1.0f;         // seconds before the won level opens its chests
constexpr float kChestsOpeningTime = 3.0f;          // seconds over which all chests of a level open
constexpr float kChestChanceStep = 3.0f;            // chest i (from 1) opens with chance i / 3
constexpr int kLongerStartFromLevel = 5;            // one-track levels from here on roll out further
constexpr float kOneTrackStartLineBonus = 0.15f;    // share of the track
constexpr float kOneTrackAddLineBonus = 0.1f;       // share of the track
constexpr int kNoRollOutWhenLeft = 2;               // with this few balls left to spawn, no fast start or refill
constexpr size_t kMinMatch = 3;
constexpr Vec3 kOutOfSight{999, 999, 999};          // where a ball waits between the pool and its track
constexpr double kUnbounded = std::numeric_limits<double>::infinity();
constexpr size_t kChainHeadroom = 64;               // inserted balls a chain may gain over the level's count

constexpr const char* kSlowMotionSound = "vfx_bonus_slow_motion";
constexpr const char* kBlowedByDragonSound = "vfx_ball_blowed_by_dragon";
constexpr const char* kExplosionSound = "vfx_explosion_common";

platform::AudioHub* Hub() { return platform::AudioHub::Instance(); }

void PlaySound(const char* name) {
  if (platform::AudioHub* hub = Hub()) hub->PlaySound(name, 1);
}

void SetBallDistance(Ball* ball, double distance) {
  // Distances reach the cursor as floats, like every other distance of the chain.
  ball->cursor()->SetDistance(static_cast<float>(distance));
}

double PercentOf(const Ball* ball) { return ball->cursor()->percent(); }

bool IsFinal(const Ball* b) { return b->ballConfig().ballType == BallType::Final; }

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
    PlayFieldHooks::customEvent("level_exit", {{"level", std::to_string(CurrentLevelNumber())},
                                               {"score", std::to_string(PlayFieldHooks::levelScores())}});
}

int GameManager::CurrentLevelNumber() const { return PlayFieldHooks::currentLevelNumber(); }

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

// [SECTION] Level start, end and reset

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
  PlayFieldHooks::customEvent("level_start", {{"level", std::to_string(CurrentLevelNumber())}});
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

Routine GameManager::WaitSoulsAndGameOver() {
  while (PlayFieldHooks::ballSoulsAlive() > 0) co_await EndOfFrame{};
  const int levelTime = static_cast<int>(Time::time() - levelstartTime);
  PlayFieldHooks::customEvent("game_over", {{"level", std::to_string(CurrentLevelNumber())},
                                            {"score", std::to_string(PlayFieldHooks::levelScores())},
                                            {"combo", std::to_string(_totalComboPerLevel)},
                                            {"bonuses_used", std::to_string(PlayFieldHooks::usedBonuses())},
                                            {"level_time", std::to_string(levelTime)},
                                            {"shoot_count", std::to_string(PlayFieldHooks::shootCount())}});
  SetCurrGameState(GameState::GameOver);
}

Routine GameManager::WaitSoulsAndCompleteLevel() {
  co_await WaitForSeconds{kLevelCompleteDelay};
  while (PlayFieldHooks::ballSoulsAlive() > 0) co_await EndOfFrame{};
  const int count = PlayFieldHooks::openedChestCount();
  for (int i = 0; i < count; ++i) {
    PlayFieldHooks::openChest(i, static_cast<float>(i + 1) / kChestChanceStep);
    co_await WaitForSeconds{kChestsOpeningTime / static_cast<float>(count)};
  }
  SetCurrGameState(GameState::LevelComplete);
}

void GameManager::ResetVariables() {
  resetting = true;
  CanLose = false;

  StopAllRoutines();

  if (platform::AudioHub* hub = Hub()) hub->StopAllOfSound(kSlowMotionSound);
  timedSpeedChangeProgress.Raise(1);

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
    RemoveBallsLine(chain, true, false, false);
  }
  PlayFieldHooks::clearOpenedChests();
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

// A cleared track still holds its final ball; removing it may win the level.
bool GameManager::RemoveLoneFinalBall(Track& track) {
  auto& chain = track.ballsDictionaries;
  if (chain.size() != 1 || !IsFinal(chain[0])) return false;
  Ball* last = chain[0];
  RemoveBallsLine(std::span<Ball* const>(&last, 1), false, true, false);
  return true;
}

void GameManager::PushChain(Track& track) { moveBalls(track.ballsDictionaries, 0, false, 0); }

void GameManager::UpdateDistanceReached(Track& track) {
  const auto& chain = track.ballsDictionaries;
  if (chain.empty() || track.splineLength <= 0) return;
  track.distanceReached = std::clamp(static_cast<float>(chain.front()->position()) / track.splineLength, 0.0f, 1.0f);
}

// [SECTION] Spawning and colours

void GameManager::TrySpawnNewBall(TrackSpline* spline) {
  if (Track* t = FindTrack(spline)) TrySpawnNewBall(*t);
}

const std::vector<BallColor>* GameManager::OwnColorsOf(const Track& track) const {
  for (const SplineSettings& s : _splinesSettings)
    if (s.Computer.Get() == track.key) return &s.AvaliableColors;
  return nullptr;
}

void GameManager::TrySpawnNewBall(Track& track) {
  if (_currGameState != GameState::InGame || _spawnedBalls >= _levelBallsCount) return;
  auto& chain = track.ballsDictionaries;
  if (!chain.empty() && chain.back()->position() < size) return;
  if (track.ballsLineEndObject) return;

  const std::vector<BallColor>* own = OwnColorsOf(track);
  const std::vector<BallColor>& colors = own ? *own : selectedColors;
  const int index = GenerateNextBallColor(track, own ? static_cast<int>(own->size()) : _colorsCount);
  // The content checks keep the lists filled; a bad index would be a crash, so spawn nothing.
  if (index < 0 || static_cast<size_t>(index) >= colors.size()) return;
  const BallColor color = colors[static_cast<size_t>(index)];

  const int tracksCount = static_cast<int>(_tracks.size());
  const bool isFinal = _spawnedBalls >= _levelBallsCount - tracksCount;

  GameObject* o = Pool::PoolManager::GetObjectForType(ballBaseTemplate.Template, false, kOutOfSight, Quat::Identity());
  Ball* ball = o ? o->GetComponent<Ball>() : nullptr;
  if (!ball) {
    if (o) Pool::PoolManager::PoolObject(o);
    return;
  }
  ball->SetPositionAndActivate(BallConfig{isFinal ? BallType::Final : BallType::Common, color}, 0, track.key);
  chain.push_back(ball);
  if (isFinal)
    track.ballsLineEndObject = true;
  else
    BallSpawned.Raise(ball);
  SetSpawnedBalls(_spawnedBalls + 1);
  UpdateColors();
}

int GameManager::GenerateNextBallColor(TrackSpline* spline, int colorsAvailable) {
  Track* t = FindTrack(spline);
  return t ? GenerateNextBallColor(*t, colorsAvailable) : 0;
}

int GameManager::GenerateNextBallColor(Track& track, int n) {
  if (n <= 0) return -1;
  switch (genMode) {
    case Mode::Random:
      return platform::Random::Range(0, n);
    case Mode::Sequence:
      ++track.sequenceCounter;
      return track.sequenceCounter % n;
    case Mode::Pattern:
      ++track.sequenceCounter;
      return (track.sequenceCounter / 3) % n;
  }
  platform::Log::Error("[GameManager] colour generation mode out of range: " +
                       std::to_string(static_cast<int>(genMode)));
  return -1;
}

void GameManager::SetColorsCount(int value) {
  _colorsCount = value;
  // A replay of the level keeps the colours it was first given.
  if (lastPlayedLevel == CurrentLevelNumber()) return;
  selectedColors = GetRandomColorsListByCount(value);
  availableColors = selectedColors;
}

std::vector<BallColor> GameManager::GetRandomColorsListByCount(int count) {
  std::vector<BallColor> candidates(BALL_COLORS.begin(), BALL_COLORS.end());
  std::vector<BallColor> result;
  while (static_cast<int>(result.size()) < count && !candidates.empty()) {
    const int i = platform::Random::Range(0, static_cast<int>(candidates.size()));
    result.push_back(candidates[static_cast<size_t>(i)]);
    candidates.erase(candidates.begin() + i);
  }
  return result;
}

BallColor GameManager::GetRandomBallColorFromSelectedColors() const {
  if (selectedColors.empty()) return BallColor::Red;
  return selectedColors[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(selectedColors.size())))];
}

const std::vector<BallColor>& GameManager::ShooterColors() const {
  return _spawnedBalls < _levelBallsCount ? selectedColors : availableColors;
}

void GameManager::UpdateColors() {
  colorScratch.clear();
  auto add = [this](BallColor c) {
    if (std::find(colorScratch.begin(), colorScratch.end(), c) == colorScratch.end()) colorScratch.push_back(c);
  };
  for (const auto& t : _tracks) {
    for (const Ball* ball : t->ballsDictionaries) {
      const BallConfig& config = ball->ballConfig();
      if (config.ballType == BallType::Common) {
        add(config.ballColor);
        if (static_cast<int>(colorScratch.size()) >= _colorsCount) break;
      } else if (config.ballType == BallType::Special && ball->specialBallLink) {
        BallColor c;
        if (PlayFieldHooks::specialBallColorForCheck(ball->specialBallLink, &c)) add(c);
      }
    }
  }
  if (!colorScratch.empty()) availableColors = colorScratch;
  PlayFieldHooks::checkColorsByList(ShooterColors());
}

// [SECTION] Movement and speed

void GameManager::CalculateSpeed(TrackSpline* spline) {
  if (Track* t = FindTrack(spline)) CalculateSpeed(*t);
}

void GameManager::CalculateSpeed(Track& track) {
  IsBallsRollingOut = false;
  const float settled = calculatedSpeed();
  if (_currGameState == GameState::InGame) {
    const int tracksCount = static_cast<int>(_tracks.size());
    float a = startLineLength, b = addLineLength;
    if (CurrentLevelNumber() >= kLongerStartFromLevel && tracksCount == 1) {
      a = startLineLength + kOneTrackStartLineBonus;
      b = addLineLength + kOneTrackAddLineBonus;
    }
    // S and R are lengths compared with ball counts, as the tuning of the levels expects.
    const float S = std::clamp(a, 0.0f, 1.0f) * startLineLengthMultiplier * track.splineLength;
    const float P = static_cast<float>(tracksCount > 0 ? _spawnedBalls / tracksCount : 0);
    const float R = std::clamp(b, 0.0f, 1.0f) * track.splineLength;
    const float ballsOnChain = static_cast<float>(track.ballsDictionaries.size());
    if ((S > P || R > ballsOnChain) && _spawnedBalls < _levelBallsCount - kNoRollOutWhenLeft) {
      IsBallsRollingOut = true;
      track.changedSpeed = settled * (S > P ? begginingStartLineSpeedMultipler
                                            : static_cast<float>(START_LINE_SPEED_MULTIPLER));
      return;
    }
    if (track.changedSpeed != settled)
      track.changedSpeed = platform::Mathf::MoveTowards(track.changedSpeed, settled, kSlowDownRate * Time::deltaTime());
  } else if (_currGameState == GameState::LevelEnding) {
    if (track.ballsDictionaries.empty()) {
      track.changedSpeed = settled;
      return;
    }
    if (track.changedSpeed < settled) track.changedSpeed = settled;
    track.changedSpeed += track.changedSpeed * Time::deltaTime() * kLevelEndingAcceleration;
  }
}

double GameManager::moveBalls(std::vector<Ball*>& balls, float overrideSpeed, bool backward,
                              float overrideDistanceForvard) {
  if (balls.empty()) return 0;
  Track* track = TrackOf(balls.front());
  const float headSpeed = track ? track->changedSpeed : calculatedSpeed();
  const float dt = Time::deltaTime();

  if (backward) {
    const double step = dt * (overrideSpeed > 0 ? overrideSpeed : headSpeed);
    SetBallDistance(balls.front(), balls.front()->position() - step);
    for (size_t i = 1; i < balls.size(); ++i) {
      const double limit = balls[i - 1]->position() - size;
      if (balls[i]->position() > limit) SetBallDistance(balls[i], limit);
    }
    return step;
  }

  double moved = 0;
  collectedAtEnd.clear();
  for (size_t k = balls.size(); k-- > 0;) {
    Ball* ball = balls[k];
    const double before = ball->position();
    if (k + 1 == balls.size()) {
      float speed = headSpeed;
      if (overrideSpeed > 0)
        speed = overrideSpeed;
      else if (balls.front()->position() < 0)
        speed = calculatedSpeed() * kBehindStartSpeedFactor;
      const double step = overrideDistanceForvard > 0 ? overrideDistanceForvard : speed * dt;
      SetBallDistance(ball, before + step);
      moved = step;
    } else {
      const double limit = balls[k + 1]->position() + size;
      if (before < limit) SetBallDistance(ball, limit);
    }
    // The cursor places the ball at once on every change, a ball entering the track from
    // behind its start included, so there is nothing more to rebuild here.
    if (track && !track->placingBall && PercentOf(ball) >= 1) HandleBallAtTrackEnd(ball);
  }
  if (!collectedAtEnd.empty()) {
    std::erase_if(balls, [this](Ball* b) {
      return std::find(collectedAtEnd.begin(), collectedAtEnd.end(), b) != collectedAtEnd.end();
    });
    // The removal copies its list before it does anything, so the scratch list can go in.
    RemoveBallsLine(collectedAtEnd, true, false, false);
  }
  return moved;
}

void GameManager::HandleBallAtTrackEnd(Ball* ball) {
  switch (_currGameState) {
    case GameState::LevelEnding:
      collectedAtEnd.push_back(ball);
      break;
    case GameState::InGame:
      if (CanLose) {
        collectedAtEnd.push_back(ball);
        SetCurrGameState(GameState::LevelEnding);
      } else if (Time::time() > lastRewindTime + kSecondChanceInterval) {
        PlayFieldHooks::showSecondChancePanel();
        lastRewindTime = Time::time();
      }
      break;
    default:
      break;
  }
}

void GameManager::FinishForwardPushAtOnce(Track& track) {
  moveBalls(track.currlistToMoveDict, 0, false, static_cast<float>(size - track.movedDistanceDict));
}

void GameManager::RewindLine(TrackSpline* spline) {
  if (Track* t = FindTrack(spline)) RewindLine(*t);
}

void GameManager::RewindLine(Track& track) {
  if (track.moveBallLineRoutine.IsRunning()) {
    const bool forward = !track.lineMovedBackwardDict;
    StopTrackRoutine(track.moveBallLineRoutine);
    if (forward) FinishForwardPushAtOnce(track);
  }
  const auto& chain = track.ballsDictionaries;
  track.currlistToMoveDict.assign(chain.begin(), chain.end());
  platform::Handle<Ball> tail = chain.empty() ? nullptr : chain.back();
  track.moveBallLineRoutine = StartTrackRoutine(track, BallsMovement(&track, true, kRewindDistance, tail));
}

void GameManager::RewindAllLines() {
  for (size_t i = 0; i < _tracks.size(); ++i)
    if (!_tracks[i]->ballsDictionaries.empty()) RewindLine(*_tracks[i]);
}

void GameManager::StartTimedSpeedChange(float duration, float speedMultiplier) {
  StopTrackRoutine(_timeChangeRoutine);
  _timeChangeRoutine = StartRoutine(TimedSpeedChange(duration, speedMultiplier));
  if (platform::AudioHub* hub = Hub(); hub && hub->SoundsReady()) hub->PlaySound(kSlowMotionSound, 1);
}

Routine GameManager::TimedSpeedChange(float duration, float speedMultiplier) {
  auto holding = [] { return _currGameState == GameState::InGame || _currGameState == GameState::Pause; };
  float t = 0;
  while (t <= duration && holding()) {
    if (Time::timeScale() > 0) {
      t += Time::deltaTime();
      bonusTimeScale = speedMultiplier;
      timedSpeedChangeProgress.Raise(duration > 0 ? t / duration : 1.0f);
    }
    co_await EndOfFrame{};
  }
  // The chains come back from standstill to full speed over one second, whatever the factor.
  t = 0;
  while (_currGameState == GameState::InGame && t <= 1) {
    bonusTimeScale = t;
    t += Time::deltaTime();
    co_await EndOfFrame{};
  }
  bonusTimeScale = 1;
  if (platform::AudioHub* hub = Hub()) hub->StopAllOfSound(kSlowMotionSound);
  timedSpeedChangeProgress.Raise(1);
}

void GameManager::ShortSpeedUp() {
  if (_currGameState != GameState::InGame) return;
  if (lineSpeedUpHandle.IsRunning()) {
    StopTrackRoutine(lineSpeedUpHandle);
    // A speed-up cut short must not leave the chains racing: its own end would have reset this.
    lineSpeedMultiplier = 1;
  }
  if (!IsBallsRollingOut) lineSpeedUpHandle = StartRoutine(LineSpeedUpRoutine(kShortSpeedUpDuration, kShortSpeedUpMultiplier));
}

Routine GameManager::LineSpeedUpRoutine(float duration, float multiplier) {
  lineSpeedMultiplier = multiplier;
  float elapsed = 0;
  while (elapsed < duration) {
    co_await NextFrame{};
    elapsed += Time::unscaledDeltaTime();
  }
  lineSpeedMultiplier = 1;
}

// [SECTION] Movement routines

// Moves the run recorded in track->currlistToMoveDict (the caller fills it) by `distance` over
// several frames: forward to make room for a shot ball, backward to close a gap or rewind.
Routine GameManager::BallsMovement(Track* track, bool backward, double distance, platform::Handle<Ball> lastBall) {
  std::vector<Ball*>& listToMove = track->currlistToMoveDict;
  track->lineMovedBackwardDict = backward;
  track->currMovingDistanceDict = distance == 0 ? kUnbounded : distance;
  const double moveDistance = track->currMovingDistanceDict;
  track->movedDistanceDict = 0;
  float placingBallsSpeed = PlacingBallSpeed;

  if (!backward) {
    while (track->movedDistanceDict < moveDistance && !listToMove.empty()) {
      if (Time::timeScale() > 0) {
        track->movedDistanceDict += moveBalls(listToMove, placingBallsSpeed, false, 0);
        placingBallsSpeed += Time::deltaTime() * kPlacingAcceleration * placingBallsSpeed;
      }
      co_await EndOfFrame{};
    }
    HideMagnet(track->magnet());
    // The movement is over; the hand-over below must not read as one to a newer shot or a
    // gap closing, which would stop it or finish a push that is already done.
    track->moveBallLineRoutine = {};
  } else {
    // The run ahead of the gap plus everything behind it: once the pull reaches the balls
    // behind, it pushes them too.
    std::vector<Ball*>& listToMoveBackward = track->listToMoveBackward;
    listToMoveBackward.clear();
    if (!listToMove.empty()) {
      const auto& chain = track->ballsDictionaries;
      const auto it = std::find(chain.begin(), chain.end(), listToMove.front());
      listToMoveBackward.assign(it, chain.end());
    }
    bool startMagnet = true, needHandleHit = false;

    while (track->movedDistanceDict < moveDistance - kPullShortfall && !listToMove.empty()) {
      if (Time::timeScale() > 0) {
        placingBallsSpeed += Time::deltaTime() * kPlacingAcceleration * placingBallsSpeed;
        track->movedDistanceDict += moveBalls(listToMoveBackward, placingBallsSpeed, true, 0);
        TubeMesh* tube = track->magnet();
        if (Ball* behind = lastBall.Get(); tube && behind && !listToMove.empty()) {
          const double from = PercentOf(behind), to = PercentOf(listToMove.back());
          if (from < to && (startMagnet || tube->clipTo() - to > kMagnetRedrawStep)) {
            ShowMagnet(tube, from, to);
            startMagnet = false;
            needHandleHit = true;
          }
        }
      }
      co_await EndOfFrame{};
    }
    HideMagnet(track->magnet());
    track->movedDistanceDict = 0;
    if (needHandleHit && lastBall && !listToMove.empty()) HandleSpecialBallLogic(lastBall.Get(), listToMove.back());

    // The joined chain is knocked back by a further share of the gap, slowing down. A run
    // emptied by a removal ends the knock-back too: nothing is left to move.
    const float basePlacingBallsSpeed = placingBallsSpeed;
    const double recoil = moveDistance * kRecoilShare;
    while (track->movedDistanceDict < recoil && !listToMoveBackward.empty()) {
      if (Time::timeScale() > 0) {
        const double t = track->movedDistanceDict / recoil;
        const float factor = static_cast<float>(1.0 - std::clamp(t, 0.0, 1.0));
        placingBallsSpeed = std::max(basePlacingBallsSpeed * factor, kMinRecoilSpeed);
        track->movedDistanceDict += moveBalls(listToMoveBackward, placingBallsSpeed, true, 0);
      }
      co_await EndOfFrame{};
    }
    listToMoveBackward.clear();
    track->moveBallLineRoutine = {};  // over, as above
  }

  // Hand-over to the match check, once the shot ball (if one flies) is in place.
  while (track->newBallInPlaceDict.has_value() && !*track->newBallInPlaceDict) co_await EndOfFrame{};
  if (ballsAddWithoutCheck > kQuickShotLimit) {
    CheckBalls(*track, true);
    ballsAddWithoutCheck = 0;
  } else {
    track->waitAndCheckRoutine = StartTrackRoutine(*track, WaitAndCheck(track, false));
  }
}

// [SECTION] Insertion

void GameManager::AddBall(float distance, const BallConfig& ballConfig, platform::Transform* newBallTransform,
                          TrackSpline* spline) {
  Track* found = FindTrack(spline);
  if (!found || !found->magnet()) return;
  Track& track = *found;
  HideMagnet(track.magnet());

  // A newer shot cuts the previous insertion short: its push is finished at once, a gap
  // closing simply stops where it is.
  if (track.moveBallLineRoutine.IsRunning()) {
    const bool forward = !track.lineMovedBackwardDict;
    StopTrackRoutine(track.moveBallLineRoutine);
    if (forward) FinishForwardPushAtOnce(track);
  }
  CompleteRunningFlight(track);
  StopTrackRoutine(track.waitAndCheckRoutine);

  track.newBallConfigDict = ballConfig;
  ++_totalBallsWithAdd;
  track.placingBall = true;
  platform::PathCursor* positioner = tempPositioner.Get();
  if (positioner) positioner->SetTrack(spline);

  Ball* closest = GetClosestBall(distance, track);
  SplitChainForInsertion(track, distance, closest);
  ChooseSlot(track, distance, closest);

  platform::Handle<GameObject> flying = newBallTransform ? newBallTransform->gameObject() : nullptr;
  track.placingBallRoutine =
      StartTrackRoutine(track, MoveNewBallToItsPos(flying, ballConfig, &track, !insertionFront.empty()));
}

void GameManager::CompleteRunningFlight(Track& track) {
  if (!track.placingBallRoutine.IsRunning()) return;
  StopTrackRoutine(track.placingBallRoutine);
  if (GameObject* flying = track.newBallTransformDict.Get()) Pool::PoolManager::PoolObject(flying);
  AddNewBallToPosAndIndex(track.currNewBallTargetPosDict, track.insertBallIndexDict, track.newBallConfigDict, track,
                          track.currNewBallTargetDistanceDict);
  track.newBallInPlaceDict = true;
  if (ballsAddWithoutCheck > kQuickShotLimit) {
    CheckBalls(track, true);
    ballsAddWithoutCheck = 0;
  }
}

Ball* GameManager::GetClosestBall(float distance, TrackSpline* spline) const {
  Track* t = FindTrack(spline);
  return t ? GetClosestBall(distance, *t) : nullptr;
}

Ball* GameManager::GetClosestBall(float distance, const Track& track) const {
  Ball* best = nullptr;
  float bestGap = 0;
  for (Ball* b : track.ballsDictionaries) {
    const float gap = std::fabs(static_cast<float>(b->position()) - distance);
    if (!best || gap < bestGap) {
      best = b;
      bestGap = gap;
    }
  }
  return best;
}

// The balls that will be pushed form the front part: the closest ball and those ahead of it
// when the hit lies at or behind it, only those ahead of it otherwise.
void GameManager::SplitChainForInsertion(Track& track, float distance, Ball* closest) {
  const auto& chain = track.ballsDictionaries;
  insertionFront.clear();
  int firstRear = -1;
  if (closest) {
    const double at = closest->position();
    const bool hitBehindClosest = distance <= static_cast<float>(at);
    for (size_t i = 0; i < chain.size(); ++i) {
      const double p = chain[i]->position();
      const bool front = hitBehindClosest ? p >= at : p > at;
      if (front)
        insertionFront.push_back(chain[i]);
      else if (firstRear < 0)
        firstRear = static_cast<int>(i);
    }
  }
  // With no rear ball the new ball goes before the tail in chain order, although its slot lies
  // behind it; the next forward push moves it one spacing ahead of the tail.
  if (firstRear >= 0)
    track.insertBallIndexDict = firstRear;
  else
    track.insertBallIndexDict = chain.empty() ? 0 : static_cast<int>(chain.size()) - 1;
}

void GameManager::ChooseSlot(Track& track, float distance, Ball* closest) {
  const auto& chain = track.ballsDictionaries;
  const float inf = std::numeric_limits<float>::infinity();
  const float F = insertionFront.empty() ? inf : static_cast<float>(insertionFront.back()->position());
  const size_t rear = static_cast<size_t>(track.insertBallIndexDict);
  const bool hasRear = insertionFront.size() < chain.size();
  const float B = hasRear ? static_cast<float>(chain[rear]->position()) : inf;
  const float spacing = static_cast<float>(size);
  float slot;
  if (static_cast<float>(size + DISTANCE_FOR_LINE) >= std::fabs(B - F)) {
    slot = B + spacing;
  } else if (closest && distance > static_cast<float>(closest->position())) {
    slot = B + spacing;
    // The balls ahead are far enough away and need no push.
    if (!insertionFront.empty() && F > slot + spacing) insertionFront.clear();
  } else {
    slot = F;  // the new ball takes the last front ball's place, which is pushed on
  }
  if (platform::PathCursor* positioner = tempPositioner.Get()) positioner->SetDistance(slot);
}

Routine GameManager::MoveNewBallToItsPos(platform::Handle<GameObject> newBallTransform, BallConfig ballConfig,
                                         Track* track, bool moving) {
  ++ballsAddWithoutCheck;
  track->newBallInPlaceDict = false;
  track->newBallTransformDict = newBallTransform;
  const platform::PathCursor* positioner = tempPositioner.Get();
  const Vec3 target = positioner ? positioner->transform()->position() : Vec3{};
  track->currNewBallTargetPosDict = target;
  track->currNewBallTargetDistanceDict = positioner ? static_cast<float>(positioner->distance()) : 0.0f;
  if (moving) {
    // The front part is still in insertionFront: this step runs inside AddBall.
    track->currlistToMoveDict.assign(insertionFront.begin(), insertionFront.end());
    track->moveBallLineRoutine = StartTrackRoutine(*track, BallsMovement(track, false, size, nullptr));
  }

  // The target is the slot's place at the start; it does not follow the chain's push.
  for (;;) {
    GameObject* flying = newBallTransform.Get();
    if (track->ballsDictionaries.empty() || !flying) break;
    const Vec3 at = flying->transform()->position();
    if (Vec3::Distance(at, target) <= kArrivalDistance) break;
    if (Time::timeScale() > 0)
      flying->transform()->SetPosition(
          Vec3::MoveTowards(at, target, Time::deltaTime() * PlacingBallSpeed * kFlightSpeedFactor));
    co_await EndOfFrame{};
  }

  Vec3 landed = target;
  if (GameObject* flying = newBallTransform.Get()) {
    landed = flying->transform()->position();
    Pool::PoolManager::PoolObject(flying);
  }
  if (track->ballsDictionaries.empty()) {
    ReleaseLostShot(*track);
    co_return;
  }
  AddNewBallToPosAndIndex(landed, track->insertBallIndexDict, ballConfig, *track,
                          track->currNewBallTargetDistanceDict);
  track->newBallInPlaceDict = true;
  // The ball is in: the rest of this step is no flight that a newer shot could complete again.
  track->placingBallRoutine = {};
  if (!moving) RunCheckAfterPlacing(*track);
  if (platform::TweenSystem::Current())
    platform::Tween::DelayedCall(kBallPlacedEventDelay, [] { OnBallPlaced.Raise(); }, true);
  else
    StartRoutine(OnBallPlacedLater());
}

Routine GameManager::OnBallPlacedLater() {
  co_await WaitForSecondsRealtime{kBallPlacedEventDelay};
  OnBallPlaced.Raise();
}

void GameManager::RunCheckAfterPlacing(Track& track) {
  if (ballsAddWithoutCheck > kQuickShotLimit) {
    CheckBalls(track, true);
    ballsAddWithoutCheck = 0;
  } else {
    track.waitAndCheckRoutine = StartTrackRoutine(track, WaitAndCheck(&track, false));
  }
}

// The chain emptied while the shot flew (a bonus took it): the shot is lost. Nothing would
// run a check for it, so the track is released here, or it would stay blocked for good.
void GameManager::ReleaseLostShot(Track& track) {
  track.newBallInPlaceDict = true;
  track.placingBall = false;
  track.comboDict = 1;
  HideMagnet(track.magnet());
}

void GameManager::AddNewBallToPosAndIndex(Vec3 position, int index, const BallConfig& ballConfig, TrackSpline* spline,
                                          float distance) {
  if (Track* t = FindTrack(spline)) AddNewBallToPosAndIndex(position, index, ballConfig, *t, distance);
}

void GameManager::AddNewBallToPosAndIndex(Vec3 position, int index, const BallConfig& ballConfig, Track& track,
                                          float distance) {
  GameObject* o = Pool::PoolManager::GetObjectForType(ballBaseTemplate.Template, false, position, Quat::Identity());
  Ball* ball = o ? o->GetComponent<Ball>() : nullptr;
  if (!ball) {
    if (o) Pool::PoolManager::PoolObject(o);
    return;
  }
  track.newBallDict = ball;
  ball->SetPositionAndActivate(ballConfig, distance, track.key);
  auto& chain = track.ballsDictionaries;
  // The chain may have lost balls since the index was worked out.
  const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(chain.size())));
  chain.insert(chain.begin() + static_cast<std::ptrdiff_t>(at), ball);
}

Routine GameManager::WaitAndCheck(Track* track, bool withoutMovement) {
  co_await WaitForSeconds{kCheckDelay};
  CheckBalls(*track, withoutMovement);
  ballsAddWithoutCheck = 0;
}

// [SECTION] Matching

bool GameManager::Touch(const Ball* a, const Ball* b) const {
  const float d = static_cast<float>(a->position()) - static_cast<float>(b->position());
  return std::fabs(d) <= static_cast<float>(size + DISTANCE_FOR_LINE);
}

void GameManager::CheckBalls(TrackSpline* spline, bool withoutMovement) {
  if (Track* t = FindTrack(spline)) CheckBalls(*t, withoutMovement);
}

void GameManager::CheckBalls(Track& track, bool withoutMovement) {
  StopTrackRoutine(track.waitAndCheckRoutine);
  track.newBallInPlaceDict = true;
  Ball* n = track.newBallDict;
  if (!n) return;

  const auto& chain = track.ballsDictionaries;
  const auto found = std::find(chain.begin(), chain.end(), n);
  // A ball of interest that has left the chain (removed by a match or a bonus since it was
  // recorded) has no neighbours to match: only the gaps are looked at.
  if (found != chain.end()) {
    const int i = static_cast<int>(found - chain.begin());
    const BallColor c = n->ballConfig().ballColor;
    matchList.clear();
    specialList.clear();
    // Final balls and balls not yet on the track are stepped over without breaking the run.
    auto visit = [&](const Ball*& ref, Ball* b) -> bool {
      if (!Touch(ref, b)) return false;
      const BallConfig& config = b->ballConfig();
      if (config.ballType == BallType::Final || b->position() <= 0) return true;
      if (config.ballType == BallType::Common && config.ballColor == c) {
        matchList.push_back(b);
        ref = b;
        return true;
      }
      if (config.ballType == BallType::Special) specialList.push_back(b);
      return false;
    };
    const Ball* ref = n;
    for (size_t j = static_cast<size_t>(i) + 1; j < chain.size(); ++j)
      if (!visit(ref, chain[j])) break;
    ref = n;
    for (int j = i; j >= 0; --j)
      if (!visit(ref, chain[static_cast<size_t>(j)])) break;

    if (matchList.size() >= kMinMatch) {
      const BallColor removedColor = matchList.front()->ballConfig().ballColor;
      // Listeners of the removal may check other tracks; keep this check's lists apart.
      const std::vector<Ball*> specials = specialList;
      RemoveBallsLine(matchList, false, false, false);
      for (Ball* s : specials) s->TriggerSpecialBall(false, removedColor);
    }
  }
  CheckLines(track, withoutMovement);
}

void GameManager::CheckLines(TrackSpline* spline, bool withoutMovement) {
  if (Track* t = FindTrack(spline)) CheckLines(*t, withoutMovement);
}

void GameManager::CheckLines(Track& track, bool withoutMovement) {
  const auto& chain = track.ballsDictionaries;
  const float touching = static_cast<float>(size + DISTANCE_FOR_LINE);
  groups.clear();
  const Ball* previous = nullptr;
  for (size_t i = 0; i < chain.size(); ++i) {
    const Ball* b = chain[i];
    if (IsFinal(b)) continue;
    if (previous && static_cast<float>(previous->position()) - static_cast<float>(b->position()) < touching)
      groups.back().second = static_cast<int>(i);
    else
      groups.emplace_back(static_cast<int>(i), static_cast<int>(i));
    previous = b;
  }

  if (withoutMovement) {
    track.placingBall = false;
    track.comboDict = 1;
    return;
  }

  for (size_t g = 0; g + 1 < groups.size(); ++g) {
    Ball* last = chain[static_cast<size_t>(groups[g].second)];
    Ball* first = chain[static_cast<size_t>(groups[g + 1].first)];
    const BallConfig& a = last->ballConfig();
    const BallConfig& b = first->ballConfig();
    const bool match = (a.ballType == BallType::Common && b.ballType == BallType::Common && a.ballColor == b.ballColor) ||
                       (a.ballType == BallType::Special && b.ballType == BallType::Special &&
                        a.specialBallType == b.specialBallType);
    if (!match) continue;

    const float gap = (static_cast<float>(last->position()) - static_cast<float>(first->position())) -
                      static_cast<float>(size);
    track.newBallDict = last;
    // Only one movement runs per track: a rewind still pulling this chain gives way.
    StopTrackRoutine(track.moveBallLineRoutine);
    track.currlistToMoveDict.clear();
    for (int k = groups[g].first; k <= groups[g].second; ++k)
      if (!IsFinal(chain[static_cast<size_t>(k)])) track.currlistToMoveDict.push_back(chain[static_cast<size_t>(k)]);
    track.moveBallLineRoutine = StartTrackRoutine(track, BallsMovement(&track, true, gap, first));
    ++_totalComboPerLevel;
    ++track.comboDict;
    return;
  }
  track.placingBall = false;
  track.comboDict = 1;
}

bool GameManager::HandleSpecialBallLogic(Ball* lastBall, Ball* last) {
  bool any = false;
  for (Ball* b : {lastBall, last}) {
    if (b && b->ballConfig().ballType == BallType::Special) {
      b->TriggerHitSpecialBall();
      any = true;
    }
  }
  return any;
}

// [SECTION] Removal

int GameManager::GetTotalBallCount() const {
  int n = 0;
  for (const auto& t : _tracks) n += static_cast<int>(t->ballsDictionaries.size());
  return n;
}

int GameManager::ReportedCombo(bool external) const {
  if (external) return 1;
  int combo = 1;
  for (const auto& t : _tracks) combo += t->comboDict - 1;
  return combo;
}

void GameManager::PruneRemovedFromRoutines(Track& track) {
  // A movement routine must never move a ball that went back to the pool; a run emptied this
  // way ends at its next step.
  std::erase_if(track.currlistToMoveDict, [](const Ball* b) { return b->removalMark; });
  std::erase_if(track.listToMoveBackward, [](const Ball* b) { return b->removalMark; });
}

void GameManager::RemoveBallsLine(std::span<Ball* const> ballsForRemove, bool silent, bool finalBall, bool external) {
  if (ballsForRemove.empty()) return;
  if (static_cast<size_t>(removalDepth) >= removalScratch.size())
    removalScratch.push_back(std::make_unique<RemovalScratch>());
  RemovalScratch& s = *removalScratch[static_cast<size_t>(removalDepth)];
  ++removalDepth;

  // The list may be a chain itself (the frame loop's final ball, the reset): work on a copy.
  s.listed.assign(ballsForRemove.begin(), ballsForRemove.end());
  s.positions.clear();
  s.configs.clear();
  s.tracks.clear();
  for (Ball* b : s.listed) {
    b->removalMark = true;
    Track* t = TrackOf(b);
    if (t && std::find(s.tracks.begin(), s.tracks.end(), t) == s.tracks.end()) s.tracks.push_back(t);
  }
  for (Track* t : s.tracks) {
    std::erase_if(t->ballsDictionaries, [](const Ball* b) { return b->removalMark; });
    PruneRemovedFromRoutines(*t);
  }
  for (Ball* b : s.listed) {
    b->removalMark = false;
    s.positions.push_back(b->transform()->position());
    s.configs.push_back(b->ballConfig());
  }

  for (Ball* b : s.listed) {
    if (_currGameState == GameState::LevelEnding) PlaySound(kBlowedByDragonSound);
    if (!silent) b->Destroy();
    b->ClearVisualsAndPool();
  }
  if (!silent)
    ballsLineDestroyed.Raise(std::span<const Vec3>(s.positions), std::span<const BallConfig>(s.configs),
                             ReportedCombo(external), finalBall);

  // The reset's own removals empty the field on purpose; they must not end a level.
  if (!resetting) TestLevelEnd();

  // A track whose ordinary balls are all gone loses its final ball at once.
  for (size_t i = 0; i < s.tracks.size(); ++i) {
    auto& chain = s.tracks[i]->ballsDictionaries;
    if (chain.size() == 1 && IsFinal(chain[0])) {
      Ball* last = chain[0];
      RemoveBallsLine(std::span<Ball* const>(&last, 1), silent, true, false);
    }
  }
  UpdateColors();
  if (!silent) PlaySound(kExplosionSound);
  --removalDepth;
}

void GameManager::TestLevelEnd() {
  if (GetTotalBallCount() != 0) return;
  if (_currGameState == GameState::LevelEnding) {
    gameStarted = false;
    StopTrackRoutine(endLevelRoutine);
    endLevelRoutine = StartRoutine(WaitSoulsAndGameOver());
  } else if (_currGameState == GameState::InGame && _spawnedBalls >= _levelBallsCount) {
    gameStarted = false;
    StopTrackRoutine(endLevelRoutine);
    endLevelRoutine = StartRoutine(WaitSoulsAndCompleteLevel());
  }
}

}  // namespace quorb
