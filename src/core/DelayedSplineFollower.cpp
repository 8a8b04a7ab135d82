/*
 * Activation hides the object, rewinds the follower and starts a routine that waits out the delay
 * and then lets it run. Arrival and a shot both lead to StartGame, which stops that routine and
 * drops the shot subscription, so neither trigger follows the other.
 */
#include "core/DelayedSplineFollower.h"

#include "core/GameManager.h"
#include "core/ports/ShooterLink.h"
#include "platform/events/Port.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/spline/PathFollower.h"

namespace quorb {

using platform::EndOfFrame;
using platform::WaitForSeconds;

namespace {
constexpr float kFadeTime = 3.0f;  // seconds the runner's trail glows on after it arrived
}  // namespace

void DelayedSplineFollower::Awake() {
  follower = gameObject()->GetComponentInChildren<platform::PathFollower>(true);
  effectLight = gameObject()->GetComponentInChildren<platform::Light>(true);
  particles = gameObject()->GetComponentInChildren<platform::ParticleSystem>(true);
  // Kept because StartGame turns the light down to 0 and the next activation has to restore it.
  if (effectLight) baseIntensity = effectLight->intensity;
}

// Before Awake has cached the follower, this looks it up among the children on each call.
platform::TrackSpline* DelayedSplineFollower::path() const {
  if (follower) return follower->track();
  const auto* f = gameObject()->GetComponentInChildren<platform::PathFollower>(true);
  return f ? f->track() : nullptr;
}

void DelayedSplineFollower::SetMovingObjectVisible(bool visible) {
  if (platform::GameObject* o = movingObject.Get()) o->SetActive(visible);
}

void DelayedSplineFollower::SetEmission(bool on) {
  if (particles) particles->emission.enabled = on;
}

void DelayedSplineFollower::OnEnable() {
  SetMovingObjectVisible(false);
  SetEmission(true);
  if (follower) {
    follower->follow = false;
    follower->SetPercent(0);
    follower->Rebuild();
  }
  if (effectLight) effectLight->intensity = baseIntensity;
  StartRoutine(Follow());
  shotSubscription = platform::Port<ShooterLink>::Get().OnShooted(
      {[](void* self) { static_cast<DelayedSplineFollower*>(self)->StartGame(); }, this});
}

void DelayedSplineFollower::OnDisable() {
  shotSubscription = {};
  StopAllRoutines();
}

platform::Routine DelayedSplineFollower::Follow() {
  co_await WaitForSeconds{delay};
  if (follower) follower->follow = true;
  SetEmission(true);
  SetMovingObjectVisible(true);
  for (;;) {
    // A runner without a path has arrived at once.
    if (!follower || follower->percent() >= 1) {
      StartGame();
      co_return;
    }
    co_await EndOfFrame{};
  }
}

void DelayedSplineFollower::StartGame() {
  if (GameManager::currGameState() != GameState::InGame) GameManager::SetCurrGameState(GameState::InGame);
  // A shot during the delay would otherwise leave Follow waiting, to show the object once play has
  // begun. This has to precede starting FadeOut, which it would stop as well.
  StopAllRoutines();
  if (follower) follower->follow = false;
  shotSubscription = {};
  if (effectLight) effectLight->intensity = 0;
  // A shot at percent 0.4 hides the object at once; at 1 it stays for the fade.
  if (!follower || follower->percent() < 1)
    SetMovingObjectVisible(false);
  else
    StartRoutine(FadeOut());
}

platform::Routine DelayedSplineFollower::FadeOut() {
  // With emission off, the object stays active for kFadeTime so that particles already out can
  // still be seen.
  SetEmission(false);
  co_await WaitForSeconds{kFadeTime};
  SetMovingObjectVisible(false);
}

}  // namespace quorb
