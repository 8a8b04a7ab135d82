#pragma once
// The glowing marker of a bonus ball. Hung under the ball by the bonus manager, it beats in the
// ball's own colour ever faster while the trough of each beat brightens, and when the ball's
// time as a bonus ball is up it bursts and turns the ball back into a plain one.
#include "core/Ball.h"
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb {

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform


class BonusBallController : public platform::Component {
 public:
  // The beat as it starts; ActivateBonusForTime sets them.
  static constexpr float START_WAVE_DURATION = 1;       // seconds: half period of the first beat
  static constexpr float WAVE_ACCELERATION = 0.9f;      // the half period shrinks by this each beat
  static constexpr float WAVE_DURATION_MIN = 0.05f;     // seconds
  static constexpr float WAVE_EMISSION_MIN = 0;
  static constexpr float WAVE_EMISSION_MAX = 0.8f;
  static constexpr float WAVE_EMISSION_ACCELERATION = 0.01f;  // the trough rises by this each beat

  platform::SpriteRenderer* glowSprite = nullptr;  // editor-set

  float timeLimit = 0;  // seconds left as a bonus ball
  float waveCurrentDuration = START_WAVE_DURATION;
  float waveAcceleration = WAVE_ACCELERATION;
  float waveDurationMin = WAVE_DURATION_MIN;
  float waveEmissionMin = WAVE_EMISSION_MIN;
  float waveEmissionMax = WAVE_EMISSION_MAX;
  float waveEmissionAcceleration = WAVE_EMISSION_ACCELERATION;
  float waveCurrentTime = 0;

  Ball* ball() const { return _ball.Get(); }
  platform::Color baseColor() const { return _baseColor; }

  // Marks `ball` for `seconds`; called right after the marker is hung under the ball.
  void ActivateBonusForTime(Ball* ball, float seconds);
  // The glow takes the ball's colour, also after the ball is recoloured.
  void UpdateMeshRenderer(const BallConfig& config);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  platform::Handle<Ball> _ball;
  platform::Color _baseColor = platform::Color::White();
  platform::Camera* camera1 = nullptr;
  bool iscamera1NotNull = false;
  platform::Subscription configSubscription;
};

}  // namespace quorb
