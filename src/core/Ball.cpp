/*
 * Puts a pooled ball on a track, gives it the look its configuration asks for and hands both back
 * to the pool. SetPositionAndActivate resets what an earlier use left behind, swaps the visual
 * through SetNewConfig and UpdateVisual, and then sets the cursor. Changes to a visual's transform
 * come back through OnTransformChanged, which lists the ball in the shared visualsToLookAt until
 * KeepVisualsOnBalls checks it.
 */
#include "core/Ball.h"

#include "core/BallColoredComponentsManager.h"
#include "core/GameManager.h"
#include "core/ports/FieldBonuses.h"
#include "core/ports/SpecialBallLink.h"
#include "platform/events/Port.h"
#include "platform/audio/AudioHub.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/PathCursor.h"
#include "platform/tween/Tween.h"
#include "pool/PoolManager.h"

namespace quorb {

using platform::Port;

using platform::GameObject;
using platform::Quat;
using platform::Vec3;

platform::Event<Ball, Ball*> Ball::OnBonusBallStateChanged{"OnBonusBallStateChanged"};
std::vector<platform::Handle<Ball>> Ball::visualsToLookAt;

namespace {
// Below this squared length a visual counts as sitting on its ball.
constexpr float kVisualOffsetTolerance = 1e-10f;
}  // namespace

platform::TrackSpline* Ball::track() const { return _cursor ? _cursor->track() : nullptr; }

void Ball::SetIsBonusBall(bool value) {
  _isBonusBall = value;
  OnBonusBallStateChanged.Raise(this);
}

void Ball::Awake() {
  _cursor = gameObject()->GetComponent<platform::PathCursor>();
  if (!_cursor) _cursor = gameObject()->AddComponent<platform::PathCursor>();
}

void Ball::SetNewConfig(const BallConfig& config, bool updateVisualWithEffect) {
  _ballConfig = config;
  UpdateVisual(updateVisualWithEffect);
  onOnBallConfigChanged.Raise(config);
  if (colorChanged && GameManager::Instance) GameManager::Instance->UpdateColors();
}

void Ball::UpdateVisual(bool updateVisualWithEffect) {
  ClearVisuals();
  // A Special ball gets no visual here, and _ballColoredComponents keeps the row of the earlier
  // configuration. Destroy therefore tests for Special before it uses that row.
  if (_ballConfig.ballType == BallType::Special) return;
  _ballColoredComponents = &BallColoredComponentsManager::GetBallComponentsByConfig(_ballConfig);
  const Vec3 at = transform()->position();
  GameObject* visual = Pool::PoolManager::GetObjectForType(_ballColoredComponents->ballVisualTemplate.Template, false,
                                                          at, Quat::Identity());
  if (visual) {
    platform::Transform* vt = visual->transform();
    vt->SetParent(transform(), true);
    vt->SetLocalPosition(Vec3::Zero());
    vt->SetLocalRotation(Quat::Identity());
    vt->SetLocalScale(Vec3::One());
    // The listener is attached after the pose is written, so setting up a visual does not itself
    // list the ball for a check.
    vt->SetChangeListener(this);
    _ballVisualInstantiated = visual;
  }
  // During the first placement after OnDisable _initialized is still false, so the ball appears
  // without the colour-change effect even though SetPositionAndActivate asks for it.
  if (_initialized && updateVisualWithEffect)
    Pool::PoolManager::GetObjectForType(_ballColoredComponents->colorChangedTemplate.Template, false, at,
                                        Quat::Identity());
}

void Ball::SetPositionAndActivate(const BallConfig& config, float newPosition, platform::TrackSpline* onTrack) {
  SetIsBonusBall(false);
  // Cleared before SetNewConfig, which would otherwise make GameManager update its colours for a
  // mere placement.
  colorChanged = false;
  // A pooled ball can come back with another type, so the collider is switched both ways and not
  // only turned off.
  if (_collider) _collider->SetEnabled(config.ballType != BallType::Final);
  specialBallLink = nullptr;
  SetNewConfig(config, true);
  _cursor->SetTrack(onTrack);
  _cursor->SetDistance(newPosition);
  _initialized = true;
  if (newPosition > 0 && !_plasedSound.empty())
    if (platform::AudioHub* hub = platform::AudioHub::Instance()) hub->PlaySound(_plasedSound, 1);
}

void Ball::Destroy() {
  // Only effects and events happen here; the visual and the object stay until ClearVisualsAndPool.
  // A Special ball shows no burst and leaves its ending to the listeners of its trigger event.
  if (_ballConfig.ballType == BallType::Special) {
    OnSpecialBallBallTriggered.Raise(false, BallColor::Red);
  } else if (_ballColoredComponents) {
    Pool::PoolManager::GetObjectForType(_ballColoredComponents->explosionTemplate, false, transform()->position(),
                                        Quat::Identity());
  }
  if (_isBonusBall) {
    Port<FieldBonuses>::Get().SpawnBonusOnPos(transform()->position());
    // With the flag cleared, a second Destroy on the same placement does not spawn a second bonus.
    SetIsBonusBall(false);
  }
}

void Ball::ClearVisualsAndPool() {
  // The special ball goes first: a kind that turns its ball plain again gives it a look, which
  // must go back to the pool with the rest.
  if (_ballConfig.ballType == BallType::Special && specialBallLink)
    Port<SpecialBallLink>::Get().RemoveSpecialBallQuietly(specialBallLink);
  ClearVisuals();
  Pool::PoolManager::PoolObject(gameObject());
}

void Ball::ClearVisuals() {
  GameObject* visual = _ballVisualInstantiated.Get();
  if (!visual) return;
  // The scale tween is ended before the visual is pooled; left running, it could go on scaling an
  // object already lent to another ball.
  visualScaleTweener.Complete(true);
  visualScaleTweener.Reset();
  visual->transform()->SetChangeListener(nullptr);
  Pool::PoolManager::PoolObject(visual);
  _ballVisualInstantiated.Reset();
}

void Ball::DoBounceScale(Vec3 startScale, Vec3 targetScale, float duration) {
  GameObject* visual = _ballVisualInstantiated.Get();
  if (!visual) return;
  visual->transform()->SetLocalScale(startScale);
  visualScaleTweener =
      platform::Tween::Scale(visual->transform(), targetScale, duration).SetEase(platform::Ease::OutElastic);
}

void Ball::OnDisable() {
  if (_cursor) _cursor->SetTrack(nullptr);
  _initialized = false;
  specialBallLink = nullptr;
}

void Ball::OnTransformChanged(platform::Transform&) {
  if (visualListed) return;
  visualListed = true;
  visualsToLookAt.push_back(this);
}

// Entries are reached by index and the size is read anew on each turn, so a ball listed during the
// walk is still handled and growth of the vector does no harm.
void Ball::KeepVisualsOnBalls() {
  // Putting a visual back writes it again; the ball stays marked until it has been looked at,
  // so that write does not list it anew.
  for (size_t i = 0; i < visualsToLookAt.size(); ++i) {
    if (Ball* ball = visualsToLookAt[i].Get()) {
      ball->KeepVisualOnBall();
      ball->visualListed = false;
    }
  }
  visualsToLookAt.clear();
}

void Ball::KeepVisualOnBall() {
  if (!_initialized) return;
  GameObject* visual = _ballVisualInstantiated.Get();
  if (!visual) return;
  platform::Transform* vt = visual->transform();
  // This branch restores rotation and scale only; the position is left to the next check, which
  // runs whether or not the parent was wrong.
  if (vt->parent() != transform()) {
    vt->SetParent(transform(), true);
    vt->SetLocalRotation(Quat::Identity());
    vt->SetLocalScale(Vec3::One());
    platform::Log::Warning("[Ball] WTF: " + gameObject()->name);
  }
  // The tolerance is a squared length: an offset of 0.001 gives 1e-6 and is reset, while 0.000001
  // gives 1e-12 and is left alone.
  if (vt->localPosition().SqrMagnitude() >= kVisualOffsetTolerance) {
    vt->SetLocalPosition(Vec3::Zero());
    platform::Log::Warning("[Ball] WTF2: " + gameObject()->name);
  }
}

}  // namespace quorb
