/*
 * Recolours plain balls as they pass a gate riding on a track. Entering the trigger records which
 * side of the gate a ball is on; each stay call compares that with its present side, and a
 * difference counts as a crossing, which tries the recolouring and flips the record. Leaving the
 * trigger or disabling the gate drops the record.
 */
#include "bonuses/BallOnLineColorizer.h"

#include <algorithm>
#include <string>

#include "core/Ball.h"
#include "core/GameManager.h"
#include "core/ports/LevelInPlay.h"
#include "platform/audio/AudioHub.h"
#include "platform/events/Port.h"
#include "platform/log/Log.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/PathCursor.h"
#include "platform/spline/TrackSpline.h"

namespace quorb {

using platform::GameObject;

BallOnLineColorizer* BallOnLineColorizer::BindColorGate(GameObject* object, platform::TrackSpline* track) {
  if (!object) return nullptr;
  auto* gate = object->GetComponentInChildren<BallOnLineColorizer>(true);
  if (!gate) {
    if (!object->GetComponent<platform::PathCursor>()) return nullptr;
    // The collider is added before the gate, so that the gate's Awake and OnEnable can find it on
    // the object.
    auto* sphere = object->AddComponent<platform::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(GATE_RADIUS);
    gate = object->AddComponent<BallOnLineColorizer>();
  }
  gate->targetSpline = track;
  return gate;
}

void BallOnLineColorizer::Awake() {
  cursor = gameObject()->GetComponent<platform::PathCursor>();
  trigger = gameObject()->GetComponent<platform::Collider>();
}

void BallOnLineColorizer::OnEnable() {
  // Looks again in case Awake found no collider; without one nothing is subscribed and no crossing
  // is noticed.
  if (!trigger) trigger = gameObject()->GetComponent<platform::Collider>();
  if (!trigger) return;
  staySubscription = trigger->onTriggerStay.Subscribe([this](platform::Collider& c) { OnTriggerStay(c); });
  exitSubscription = trigger->onTriggerExit.Subscribe([this](platform::Collider& c) { OnTriggerExit(c); });
}

void BallOnLineColorizer::OnDisable() {
  staySubscription = {};
  exitSubscription = {};
  // Forgets the recorded sides, so a gate enabled again does not compare balls with stale ones.
  _balls.clear();
}

double BallOnLineColorizer::GatePercent() const { return cursor ? cursor->percent() : 0.0; }

double BallOnLineColorizer::PercentOf(const Ball* ball) { return ball->cursor() ? ball->cursor()->percent() : 0.0; }

void BallOnLineColorizer::OnTriggerEnter(platform::Collider& other) {
  if (GameManager::currGameState() != GameState::InGame) return;
  Ball* ball = other.gameObject()->GetComponent<Ball>();
  if (!ball) return;
  const platform::Handle<Ball> h(ball);
  // A ball already recorded keeps its first side; a second entry must not overwrite it, or a
  // crossing could be lost.
  if (std::any_of(_balls.begin(), _balls.end(), [&h](const auto& e) { return e.first == h; })) return;
  // With the gate at 0.40, a ball at 0.39 is stored as true; seen later at 0.41 it compares as
  // false, which is a crossing. A ball exactly at the gate counts as past it.
  _balls.emplace_back(h, PercentOf(ball) < GatePercent());
}

void BallOnLineColorizer::OnTriggerStay(platform::Collider&) {
  // Called once per staying collider: every call looks at every ball, as a crossing may be
  // seen first through another ball's call.
  ballsCopy = _balls;
  // Walks a copy, because recolouring calls into other code and a change to _balls meanwhile would
  // invalidate the loop's iterators.
  for (const auto& [handle, wasBefore] : ballsCopy) {
    Ball* ball = handle.Get();
    if (!ball) continue;
    const bool before = PercentOf(ball) < GatePercent();
    if (before == wasBefore) continue;
    tryToColorize(ball);
    // The entry is looked up afresh, as it may be gone by now. The side flips even when
    // tryToColorize turned the ball down, so one crossing is handled once.
    auto it = std::find_if(_balls.begin(), _balls.end(), [&ballHandle = handle](const auto& e) { return e.first == ballHandle; });
    if (it != _balls.end()) it->second = !it->second;
  }
}

void BallOnLineColorizer::OnTriggerExit(platform::Collider& other) {
  const platform::Handle<Ball> h(other.gameObject()->GetComponent<Ball>());
  std::erase_if(_balls, [&h](const auto& e) { return e.first == h; });
}

void BallOnLineColorizer::tryToColorize(Ball* ball) {
  platform::TrackSpline* target = targetSpline.Get();
  if (!target) {
    platform::Log::Warning("variable targetSpline of BallOnLineColorizer on object " + gameObject()->name +
                           " does not set in level " +
                           std::to_string(platform::Port<LevelInPlay>::Get().CurrentLevelNumber()));
  }
  const GameManager* gm = GameManager::Instance;
  // A missing target has only been logged above; here it ends the call, as does a ball of another
  // track whose path percent says nothing about this gate.
  if (!gm || !target || ball->ballConfig().ballType != BallType::Common || ball->track() != target) return;
  const std::vector<BallColor>& colors = gm->selectedColors;
  if (colors.empty()) return;
  // The next of the level's colours, round to the first; a colour the level lacks becomes the first.
  auto it = std::find(colors.begin(), colors.end(), ball->ballConfig().ballColor);
  // With three colours, the first becomes the second and the third wraps to the first; with one
  // colour the ball keeps or takes that one.
  const BallColor next = (it == colors.end() || it + 1 == colors.end()) ? colors.front() : *(it + 1);
  const BallConfig& own = ball->ballConfig();
  ball->colorChanged = true;
  ball->SetNewConfig(BallConfig{BallType::Common, next, own.bonusType, own.specialBallType}, true);
  if (platform::AudioHub* hub = platform::AudioHub::Instance()) hub->PlaySound(COLOR_CHANGED_SOUND, 1);
}

}  // namespace quorb
