// The play field's insertion of a shot ball: where the hit lies in the chain, the push that
// makes room, the flight of the shot to its slot, the new ball, and the match check after it.
#include "core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Ball.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/PathCursor.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "pool/PoolManager.h"

namespace quorb {

using platform::EndOfFrame;
using platform::GameObject;
using platform::Quat;
using platform::Routine;
using platform::Time;
using platform::TrackSpline;
using platform::Vec3;
using platform::WaitForSeconds;
using platform::WaitForSecondsRealtime;

namespace {

constexpr float kFlightSpeedFactor = 1.5f;          // a shot ball flies to its slot at 1.5 × PlacingBallSpeed
constexpr float kArrivalDistance = 0.05f;           // world units: a flying ball this close has arrived
constexpr float kCheckDelay = 0.05f;                // seconds of game time between placing and the match check
constexpr float kBallPlacedEventDelay = 0.1f;       // seconds of real time
constexpr int kQuickShotLimit = 2;                  // more flights than this since the last check: match at once

}  // namespace

void GameManager::AddBall(float distance, const BallConfig& ballConfig, platform::Transform* newBallTransform,
                          TrackSpline* spline) {
  Track* found = FindTrack(spline);
  if (!found || !found->magnet()) return;
  Track& track = *found;
  HideMagnet(track.magnet());

  // A newer shot cuts the previous insertion short: its push is finished at once, a gap
  // closing simply stops where it is.
  StopMovement(track);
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
  MatchQuickShotsAtOnce(track);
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
  if (ChainMatching::Touch(B, F, size)) {  // the parts touch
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
    track->moveBallLineRoutine = StartTrackRoutine(*track, PushRoutine(track, size));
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
  if (!moving) StartMatchCheck(*track);
  if (platform::TweenSystem::Current())
    platform::Tween::DelayedCall(kBallPlacedEventDelay, [] { OnBallPlaced.Raise(); }, true);
  else
    StartRoutine(OnBallPlacedLater());
}

Routine GameManager::OnBallPlacedLater() {
  co_await WaitForSecondsRealtime{kBallPlacedEventDelay};
  OnBallPlaced.Raise();
}

bool GameManager::MatchQuickShotsAtOnce(Track& track) {
  if (ballsAddWithoutCheck <= kQuickShotLimit) return false;
  CheckBalls(track, true);
  ballsAddWithoutCheck = 0;
  return true;
}

void GameManager::StartMatchCheck(Track& track) {
  if (!MatchQuickShotsAtOnce(track))
    track.waitAndCheckRoutine = StartTrackRoutine(track, WaitAndCheck(&track, false));
}

// The chain emptied while the shot flew (a bonus took it): the shot is lost. Nothing would
// run a check for it, so the track is released here, or it would stay blocked for good.
void GameManager::ReleaseLostShot(Track& track) {
  track.newBallInPlaceDict = true;
  EndReaction(track);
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
  // The chain may have lost balls since the index was worked out. The track's final ball stays
  // its tail whatever the index says: a ball behind it would leave a gap across it that no pull
  // can close (the final ball sits in it), and the chain would be pulled back for ever.
  int last = static_cast<int>(chain.size());
  if (!chain.empty() && chain.back()->ballConfig().ballType == BallType::Final) --last;
  const size_t at = static_cast<size_t>(std::clamp(index, 0, last));
  chain.insert(chain.begin() + static_cast<std::ptrdiff_t>(at), ball);
}

Routine GameManager::WaitAndCheck(Track* track, bool withoutMovement) {
  co_await WaitForSeconds{kCheckDelay};
  CheckBalls(*track, withoutMovement);
  ballsAddWithoutCheck = 0;
}

}  // namespace quorb
