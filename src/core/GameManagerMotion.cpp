// The play field's chain motion: the speed of each chain, the push of a chain from its tail and
// the pull back from its head, the routines that make room for a shot ball and close gaps (or
// rewind), the track end, and the speed changes of the bonuses and of a shot at the end.
//
// Index of this file:
// [SECTION] Constants
// [SECTION] Speed
// [SECTION] Push and pull
// [SECTION] Movement routines
// [SECTION] Rewind
// [SECTION] Speed changes
#include "core/GameManager.h"

#include <algorithm>
#include <limits>

#include "core/Ball.h"
#include "core/ports/SecondChancePanel.h"
#include "platform/audio/AudioHub.h"
#include "platform/events/Port.h"
#include "platform/math/Mathf.h"
#include "platform/spline/PathCursor.h"
#include "platform/spline/TrackPlacer.h"
#include "platform/spline/TrackSpline.h"
#include "platform/spline/TubeMesh.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace quorb {

using platform::EndOfFrame;
using platform::NextFrame;
using platform::Port;
using platform::Routine;
using platform::Time;
using platform::TrackSpline;
using platform::TubeMesh;

// [SECTION] Constants

namespace {

constexpr float kSlowDownRate = 20.0f;              // units per second per second, back to calculatedSpeed
constexpr float kBehindStartSpeedFactor = 10.0f;    // a chain whose head is behind the track start returns this fast
constexpr float kLevelEndingAcceleration = 2.0f;    // per second: the chains race exponentially into the end
constexpr float kPlacingAcceleration = 4.0f;        // per second: growth of the making-room and gap-closing speed
constexpr double kPullShortfall = 0.1;              // world units: a pull stops this short of its distance
constexpr double kRecoilShare = 0.3;                // the knock-back after a pull, as a share of its distance
constexpr float kMinRecoilSpeed = 3.0f;             // units per second
constexpr double kMagnetRedrawStep = 0.0015;        // track percent the tube end must shrink by to be redrawn
constexpr double kRewindDistance = 8.0;             // world units a rewind pulls a chain back
constexpr float kSecondChanceInterval = 1.0f;       // seconds of game time between two second-chance requests
constexpr float kShortSpeedUpDuration = 0.35f;      // seconds of real time
constexpr float kShortSpeedUpMultiplier = 10.0f;
constexpr int kLongerStartFromLevel = 5;            // one-track levels from here on roll out further
constexpr float kOneTrackStartLineBonus = 0.15f;    // share of the track
constexpr float kOneTrackAddLineBonus = 0.1f;       // share of the track
constexpr int kNoRollOutWhenLeft = 2;               // with this few balls left to spawn, no fast start or refill
constexpr double kUnbounded = std::numeric_limits<double>::infinity();

constexpr const char* kSlowMotionSound = "vfx_bonus_slow_motion";

// Distances reach the cursor as floats, like every other distance of the chain.
double ChainDistance(double distance) { return static_cast<float>(distance); }

// One placer for a whole chain: the track's pose and placement table are looked up once, not
// once per ball.
platform::TrackPlacer PlacerOf(const Track& track) {
  const TrackSpline* spline = track.computer();
  return spline ? spline->Placer() : platform::TrackPlacer{};
}

double PercentOf(const Ball* ball) { return ball->cursor()->percent(); }

// Balls between one line asked for and the next that its address leads to: a ball, its cursor,
// the cursor's transform.
constexpr std::size_t kPrefetchStride = 8;

// The balls ahead of ball `i` in a push (lower indices) are asked for in steps, each line as
// soon as the line that holds its address should be in: the ball's line for the cursor's
// address, the cursor's for its transform's.
[[gnu::always_inline]] inline void PrefetchAhead(Ball* const* run, std::size_t i) {
  constexpr std::size_t d = kPrefetchStride;
  if (i < 3 * d) return;
  run[i - 3 * d]->PrefetchCursor();
  run[i - 2 * d]->cursor()->PrefetchForPass();
  run[i - d]->cursor()->PrefetchTransformForPass();
}

// A shot ball of the track is still flying to its slot.
bool ShotBallFlying(const Track& track) { return track.newBallInPlaceDict.has_value() && !*track.newBallInPlaceDict; }

}  // namespace

// [SECTION] Speed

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

// [SECTION] Push and pull

double GameManager::moveBalls(Track& track, std::vector<Ball*>& balls, float overrideSpeed,
                              float overrideDistanceForvard) {
  if (balls.empty()) return 0;
  // The pass is made once for each kind of track placement, so nothing of the track is looked
  // up again for each ball.
  return PlacerOf(track).Visit([&](const auto& placer) {
    return PushRun(track, balls, overrideSpeed, overrideDistanceForvard, placer);
  });
}

template <typename Placer>
double GameManager::PushRun(Track& track, std::vector<Ball*>& balls, float overrideSpeed,
                            float overrideDistanceForvard, const Placer& placerTaken) {
  // A copy of its own, which no write through a pointer can reach: the pass keeps it in hand.
  const Placer placer = placerTaken;
  platform::Transform::StampBlock stamps(balls.size());
  const double spacing = size;
  // A ball is at the end when its percent is 1, that is when its distance reaches the length
  // (the balls of a chain stand on the chain's track). While a ball is being placed none is.
  auto endOfPush = [&] {
    const double end = placer.length();
    return track.placingBall || !(end > 0) ? kUnbounded : end;
  };
  double end = endOfPush();
  collectedAtEnd.clear();

  // The tail moves by the step; the distance set is the distance the cursor then holds, so it
  // is carried from ball to ball here rather than read back from each cursor just written.
  size_t k = balls.size() - 1;
  float speed = track.changedSpeed;
  if (overrideSpeed > 0)
    speed = overrideSpeed;
  else if (balls.front()->position() < 0)
    speed = calculatedSpeed() * kBehindStartSpeedFactor;
  const double moved = overrideDistanceForvard > 0 ? overrideDistanceForvard : speed * Time::deltaTime();
  platform::PathCursor* cursor = balls[k]->cursor();
  double distance = ChainDistance(cursor->distance() + moved);
  cursor->SetDistance(distance, placer, stamps);
  // Every ball ahead keeps at least one spacing from the ball behind it. The cursor places the
  // ball at once on every change, a ball entering the track from behind its start included,
  // so there is nothing more to rebuild here.
  for (;;) {
    if (distance >= end) [[unlikely]] {
      HandleBallAtTrackEnd(balls[k]);
      distance = cursor->distance();  // a change of state may have moved it
      end = endOfPush();
    }
    if (k == 0) break;
    // The balls that take the quick way call nothing, so this stretch keeps every value of the
    // pass in hand; it stops at the end, or before a ball that needs the ordinary way.
    Ball* const* run = balls.data();
    bool stretched = false;
    while (k > 0) {
      PrefetchAhead(run, k - 1);
      platform::PathCursor* next = run[k - 1]->cursor();
      if (!next->HoldsDistanceOn(placer)) break;
      const double limit = distance + spacing;
      double d = next->heldDistance();
      if (d < limit) {
        d = ChainDistance(limit);
        if (!next->TrySetDistance(d, placer, stamps)) break;
      }
      --k;
      cursor = next;
      distance = d;
      stretched = true;
      if (distance >= end) break;
    }
    // The last ball the stretch took is looked at above; a ball it could not take goes the
    // ordinary way.
    if (stretched) continue;
    const double limit = distance + spacing;
    cursor = balls[--k]->cursor();
    distance = cursor->distance();
    if (distance < limit) {
      distance = ChainDistance(limit);
      cursor->SetDistance(distance, placer, stamps);
    }
  }
  if (!collectedAtEnd.empty()) {
    std::erase_if(balls, [this](Ball* b) {
      return std::find(collectedAtEnd.begin(), collectedAtEnd.end(), b) != collectedAtEnd.end();
    });
    // The removal copies its list before it does anything, so the scratch list can go in.
    RemoveBallsLine(collectedAtEnd, RemovalFlags::Silent);
  }
  return moved;
}

// Nothing reaches the end backwards, so the end is not looked at.
double GameManager::moveBallsBackward(Track& track, std::span<Ball* const> balls, float overrideSpeed) {
  if (balls.empty()) return 0;
  const double step = Time::deltaTime() * (overrideSpeed > 0 ? overrideSpeed : track.changedSpeed);
  PlacerOf(track).Visit([&](const auto& placer) { PullRun(balls, step, placer); });
  return step;
}

template <typename Placer>
void GameManager::PullRun(std::span<Ball* const> balls, double step, const Placer& placerTaken) {
  const Placer placer = placerTaken;  // in hand, as for the push
  platform::Transform::StampBlock stamps(balls.size());
  const double spacing = size;
  platform::PathCursor* head = balls.front()->cursor();
  double distance = ChainDistance(head->distance() - step);
  head->SetDistance(distance, placer, stamps);
  for (size_t i = 1; i < balls.size();) {
    // The quick way first, as for the push.
    while (i < balls.size()) {
      platform::PathCursor* next = balls[i]->cursor();
      if (!next->HoldsDistanceOn(placer)) break;
      const double limit = distance - spacing;
      double d = next->heldDistance();
      if (d > limit) {
        d = ChainDistance(limit);
        if (!next->TrySetDistance(d, placer, stamps)) break;
      }
      ++i;
      distance = d;
    }
    if (i == balls.size()) break;
    const double limit = distance - spacing;
    platform::PathCursor* cursor = balls[i++]->cursor();
    distance = cursor->distance();
    if (distance > limit) {
      distance = ChainDistance(limit);
      cursor->SetDistance(distance, placer, stamps);
    }
  }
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
        Port<SecondChancePanel>::Get().ShowSecondChancePanel();
        lastRewindTime = Time::time();
      }
      break;
    default:
      break;
  }
}

// [SECTION] Movement routines

double GameManager::BeginMovement(Track& track, double distance) {
  track.currMovingDistanceDict = distance == 0 ? kUnbounded : distance;
  track.movedDistanceDict = 0;
  return track.currMovingDistanceDict;
}

Routine GameManager::PushRoutine(Track* track, double distance) {
  std::vector<Ball*>& listToMove = track->currlistToMoveDict;
  track->lineMovedBackwardDict = false;
  const double moveDistance = BeginMovement(*track, distance);
  float placingBallsSpeed = PlacingBallSpeed;

  while (track->movedDistanceDict < moveDistance && !listToMove.empty()) {
    if (Time::timeScale() > 0) {
      track->movedDistanceDict += moveBalls(*track, listToMove, placingBallsSpeed, 0);
      placingBallsSpeed += Time::deltaTime() * kPlacingAcceleration * placingBallsSpeed;
    }
    co_await EndOfFrame{};
  }
  HideMagnet(track->magnet());
  // The movement is over; the hand-over below must not read as one to a newer shot or a
  // gap closing, which would stop it or finish a push that is already done.
  track->moveBallLineRoutine = {};

  // Hand-over to the match check, once the shot ball (if one flies) is in place.
  while (ShotBallFlying(*track)) co_await EndOfFrame{};
  StartMatchCheck(*track);
}

Routine GameManager::PullBackRoutine(Track* track, double distance, platform::Handle<Ball> lastBall) {
  std::vector<Ball*>& listToMove = track->currlistToMoveDict;
  track->lineMovedBackwardDict = true;
  const double moveDistance = BeginMovement(*track, distance);
  float placingBallsSpeed = PlacingBallSpeed;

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
      track->movedDistanceDict += moveBallsBackward(*track, listToMoveBackward, placingBallsSpeed);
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
      track->movedDistanceDict += moveBallsBackward(*track, listToMoveBackward, placingBallsSpeed);
    }
    co_await EndOfFrame{};
  }
  listToMoveBackward.clear();
  track->moveBallLineRoutine = {};  // over, as after a push

  // Hand-over to the match check, once the shot ball (if one flies) is in place.
  while (ShotBallFlying(*track)) co_await EndOfFrame{};
  StartMatchCheck(*track);
}

// A newer movement cuts the running one short: a push is finished at once, so the room it
// was making exists; a pull simply stops where it is.
void GameManager::StopMovement(Track& track) {
  if (!track.moveBallLineRoutine.IsRunning()) return;
  const bool forward = !track.lineMovedBackwardDict;
  StopTrackRoutine(track.moveBallLineRoutine);
  if (forward) moveBalls(track, track.currlistToMoveDict, 0, static_cast<float>(size - track.movedDistanceDict));
}

// [SECTION] Rewind

void GameManager::RewindLine(TrackSpline* spline) {
  if (Track* t = FindTrack(spline)) RewindLine(*t);
}

void GameManager::RewindLine(Track& track) {
  StopMovement(track);
  const auto& chain = track.ballsDictionaries;
  track.currlistToMoveDict.assign(chain.begin(), chain.end());
  platform::Handle<Ball> tail = chain.empty() ? nullptr : chain.back();
  track.moveBallLineRoutine = StartTrackRoutine(track, PullBackRoutine(&track, kRewindDistance, tail));
}

void GameManager::RewindAllLines() {
  for (size_t i = 0; i < _tracks.size(); ++i)
    if (!_tracks[i]->ballsDictionaries.empty()) RewindLine(*_tracks[i]);
}

// [SECTION] Speed changes

void GameManager::StartTimedSpeedChange(float duration, float speedMultiplier) {
  StopTrackRoutine(_timeChangeRoutine);
  _timeChangeRoutine = StartRoutine(TimedSpeedChange(duration, speedMultiplier));
  platform::AudioHub* hub = platform::AudioHub::Instance();
  if (hub && hub->SoundsReady()) hub->PlaySound(kSlowMotionSound, 1);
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
  EndSlowMotion();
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

void GameManager::EndSlowMotion() {
  if (platform::AudioHub* hub = platform::AudioHub::Instance()) hub->StopAllOfSound(kSlowMotionSound);
  timedSpeedChangeProgress.Raise(1);
}

}  // namespace quorb
