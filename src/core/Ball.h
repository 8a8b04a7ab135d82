#pragma once
#include <string>
#include <vector>

#include "core/BallColoredComponents.h"
#include "core/BallConfig.h"
#include "platform/events/Event.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/spline/PathCursor.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

namespace platform {
class GameObject;
class TrackSpline;
}  // namespace platform

class SpecialBall;

// One ball on a track. Every ball is a pooled copy of the one ball template; its look (the
// visual) is a separate pooled object chosen by its configuration from the ball components
// table and hung under the ball. The ball stands where its cursor (distance mode) puts it.
class Ball : public platform::Component {
 public:
  std::string _plasedSound;  // played when the ball is placed past the track start
  bool colorChanged = false;
  // The special-ball component riding on this ball, if any. Special balls are components of
  // their own objects; the link is cleared whenever the ball is placed or pooled.
  SpecialBall* specialBallLink = nullptr;
  platform::TweenHandle visualScaleTweener;

  static platform::Event<Ball, Ball*> OnBonusBallStateChanged;
  platform::Event<Ball, bool, BallColor> OnSpecialBallBallTriggered{"OnSpecialBallBallTriggered"};
  platform::Event<Ball> OnSpecialBallHitTriggered{"OnSpecialBallHitTriggered"};
  platform::Event<Ball, BallConfig> onOnBallConfigChanged{"onOnBallConfigChanged"};

  const BallConfig& ballConfig() const { return _ballConfig; }
  bool isBonusBall() const { return _isBonusBall; }
  // Raises OnBonusBallStateChanged, also when the value does not change.
  void SetIsBonusBall(bool value);
  platform::GameObject* ballVisual() const { return _ballVisualInstantiated.Get(); }
  platform::PathCursor* cursor() const { return _cursor; }
  // Asks for the line that holds the cursor's address, ahead of a pass over the chain needing it.
  void PrefetchCursor() const { __builtin_prefetch(&_cursor); }
  // The track the ball stands on (nothing while it rests in the pool).
  platform::TrackSpline* track() const;
  // Distance from the track start in world units.
  double position() const { return _cursor ? _cursor->distance() : 0.0; }
  bool initialized() const { return _initialized; }
  // The collider that shots hit; the ball template's factory sets it when it adds one.
  void SetCollider(platform::Component* collider) { _collider = collider; }
  platform::Component* collider() const { return _collider; }

  // [SECTION] Operations
  void SetPositionAndActivate(const BallConfig& config, float newPosition, platform::TrackSpline* track);
  void SetNewConfig(const BallConfig& config, bool updateVisualWithEffect);
  void UpdateVisual(bool updateVisualWithEffect);
  void Destroy();
  void ClearVisualsAndPool();
  void ClearVisuals();
  void TriggerSpecialBall(bool fromBonus, BallColor color) { OnSpecialBallBallTriggered.Raise(fromBonus, color); }
  void TriggerHitSpecialBall() { OnSpecialBallHitTriggered.Raise(); }
  void DoBounceScale(platform::Vec3 startScale, platform::Vec3 targetScale, float duration);
  void SetSpecialBallLink(SpecialBall* specialBall) { specialBallLink = specialBall; }

  // [SECTION] Call-backs
  void Awake() override;
  void OnDisable() override;
  // The visual's pose or parent changed: it is looked at with the others at the next
  // KeepVisualsOnBalls.
  void OnTransformChanged(platform::Transform& visual) override;

  // Effects elsewhere (special balls, tweens) may re-parent or move a visual; this puts every
  // such visual back on its ball. The play field calls it once a frame. Only visuals changed
  // since the last call are looked at: the others have not moved off their balls.
  static void KeepVisualsOnBalls();

 private:
  friend class GameManager;

  void KeepVisualOnBall();

  // The balls whose visuals changed since the last look, each listed once.
  static std::vector<platform::Handle<Ball>> visualsToLookAt;

  BallConfig _ballConfig;
  bool _isBonusBall = false;
  const BallColoredComponents* _ballColoredComponents = nullptr;
  platform::Handle<platform::GameObject> _ballVisualInstantiated;
  platform::PathCursor* _cursor = nullptr;  // on the ball's own object: lives as long as the ball
  platform::Component* _collider = nullptr;
  bool _initialized = false;
  bool visualListed = false;  // in visualsToLookAt
  // Set only inside one removal, to take the listed balls out of their chains in one pass.
  bool removalMark = false;
};

}  // namespace quorb
