/*
 * Makes a bonus ball's marker pulse and ends the ball's bonus time. ActivateBonusForTime ties the
 * marker to a ball and resets the beat; Update then counts down and drives the sprite's alpha
 * until time runs out. At that point it spawns the burst, pools the marker and clears the ball's
 * bonus state.
 */
#include "bonuses/BonusBallController.h"

#include <algorithm>
#include <cmath>

#include "bonuses/BonusesManager.h"
#include "core/Ball.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Easing.h"
#include "pool/PoolManager.h"

namespace quorb {

using platform::Color;

void BonusBallController::Awake() {
  camera1 = platform::Camera::main();
  iscamera1NotNull = camera1 != nullptr;
}

void BonusBallController::ActivateBonusForTime(Ball* ball, float seconds) {
  _ball = ball;
  configSubscription = ball->onOnBallConfigChanged.Subscribe([this](BallConfig c) { UpdateMeshRenderer(c); });
  // The subscription reports later changes only, so the present colour is fetched once by hand.
  UpdateMeshRenderer(ball->ballConfig());
  timeLimit = seconds;
  // Markers are pooled, so every beat value is reset here; otherwise a reused one would go on at
  // its last ball's pace.
  waveCurrentDuration = START_WAVE_DURATION;
  waveAcceleration = WAVE_ACCELERATION;
  waveDurationMin = WAVE_DURATION_MIN;
  waveEmissionMin = WAVE_EMISSION_MIN;
  waveEmissionMax = WAVE_EMISSION_MAX;
  waveEmissionAcceleration = WAVE_EMISSION_ACCELERATION;
  waveCurrentTime = 0;
}

void BonusBallController::UpdateMeshRenderer(const BallConfig&) {
  const Ball* ball = _ball.Get();
  const platform::GameObject* visual = ball ? ball->ballVisual() : nullptr;
  const auto* look = visual ? visual->GetComponentInChildren<platform::MeshRenderer>() : nullptr;
  // The colour comes from the material being drawn, not from the config passed in; without a
  // material the previous colour stays.
  if (look && look->drawMaterial()) _baseColor = look->drawMaterial()->GetColor("_BaseColor");
  if (glowSprite) glowSprite->color = Color{_baseColor.r, _baseColor.g, _baseColor.b, 0};
}

void BonusBallController::Update() {
  Ball* ball = _ball.Get();
  // While the ball is not a bonus ball, the countdown stands still too.
  if (!ball || !ball->isBonusBall()) return;
  const float dt = platform::Time::deltaTime();
  timeLimit -= dt;
  waveCurrentTime += dt;
  // A beat lasts two half periods: the first takes 2 seconds, the next 1.8, then 1.62, until the
  // half period reaches its minimum.
  if (waveCurrentTime >= 2 * waveCurrentDuration) {
    waveCurrentTime = 0;
    waveCurrentDuration = std::max(waveCurrentDuration * waveAcceleration, waveDurationMin);
    waveEmissionMin = std::min(waveEmissionMin + waveEmissionAcceleration, waveEmissionMax);
  }
  // Rises from 0 to 1 over the first half of the beat and falls back over the second.
  const float up = std::fmod(waveCurrentTime, 2 * waveCurrentDuration);
  // With a half period of 1, times 0.5 and 1.5 both give 0.5, and the peak of 1 falls at time 1.
  const float p = (waveCurrentDuration - std::fabs(up - waveCurrentDuration)) / waveCurrentDuration;
  const float v = platform::Mathf::Clamp01(
      platform::Easing::Value(waveEmissionMin, waveEmissionMax, p, platform::Ease::InOutExpo));
  if (glowSprite) {
    glowSprite->color = Color{_baseColor.r, _baseColor.g, _baseColor.b, v * _baseColor.a};
    // A sprite shows its face along -z: that side turns to the camera.
    if (iscamera1NotNull) {
      platform::Transform* t = glowSprite->transform();
      t->SetRotation(platform::Quat::LookRotation(t->position() - camera1->transform()->position()));
    }
  }
  if (timeLimit <= 0) {
    if (const BonusesManager* manager = BonusesManager::Instance)
      Pool::PoolManager::GetObjectForType(manager->bonusBallexploded.Template, false, transform()->position(),
                                          platform::Quat::Identity());
    Pool::PoolManager::PoolObject(gameObject());
    ball->SetIsBonusBall(false);
    timeLimit = 0;
  }
}

void BonusBallController::OnDisable() {
  // Ends the colour updates, so a marker resting in the pool no longer follows its old ball.
  configSubscription = {};
  timeLimit = 0;
}

}  // namespace quorb
