#pragma once
// A colour gate on a track: every plain ball of its track that crosses the gate's place, in
// either direction, takes the next of the level's colours. It rides on a cursor of the track
// (the moving tube segment's middle) and sees the balls through a trigger round it.
#include <utility>
#include <vector>

#include "core/Ball.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

class Ball;

namespace platform {
class Collider;
class GameObject;
class PathCursor;
class TrackSpline;
}  // namespace platform

class BallOnLineColorizer : public platform::Component {
 public:
  static constexpr const char* COLOR_CHANGED_SOUND = "vfx_ball_color_changed";
  static constexpr float GATE_RADIUS = 0.45f;  // world units: the moving segment's own tube

  platform::Handle<platform::TrackSpline> targetSpline;  // the track whose balls it recolours

  // Binds the gate of `object` to `track`. An object that carries a track cursor but no gate
  // yet (the moving segment's middle) gets one, with its trigger; an object without either is
  // left alone. Returns the gate, if any.
  static BallOnLineColorizer* BindColorGate(platform::GameObject* object, platform::TrackSpline* track);

  // The balls inside the trigger and, for each, whether it stood before the gate when last seen.
  const std::vector<std::pair<platform::Handle<Ball>, bool>>& balls() const { return _balls; }
  void tryToColorize(Ball* ball);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  double GatePercent() const;
  static double PercentOf(const Ball* ball);
  void OnTriggerStay(platform::Collider& other);
  void OnTriggerExit(platform::Collider& other);

  platform::PathCursor* cursor = nullptr;
  platform::Collider* trigger = nullptr;
  std::vector<std::pair<platform::Handle<Ball>, bool>> _balls;
  std::vector<std::pair<platform::Handle<Ball>, bool>> ballsCopy;
  platform::Subscription staySubscription;
  platform::Subscription exitSubscription;
};

}  // namespace quorb
