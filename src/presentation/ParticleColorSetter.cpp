/*
 * Looks up the colour of the gun's ball each frame and writes it to the particle system when it
 * differs from the last one applied. Awake forces the first write, as the remembered colour starts
 * white and an equal first colour would otherwise never reach the particles.
 */
#include "presentation/ParticleColorSetter.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "shooter/ActionShoot.h"

namespace quorb {

namespace {

constexpr float kSameColorSqr = 1e-10f;  // squared rgba distance below which nothing is set

float SqrDistance(platform::Color a, platform::Color b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}

}  // namespace

// The first matching entry wins, so a later duplicate has no effect.
platform::Color ParticleColorSetter::ColorFor(const BallConfig& ball) const {
  for (const BallColorBasedColor& entry : BallColorBasedColors) {
    if (entry.ballConfig.ballType != ball.ballType) continue;
    if (ball.ballType == BallType::Bonus && entry.ballConfig.bonusType == ball.bonusType) return entry.color;
    if (ball.ballType == BallType::Common && entry.ballConfig.ballColor == ball.ballColor) return entry.color;
  }
  return platform::Color::White();
}

void ParticleColorSetter::Awake() {
  particles = gameObject()->GetComponent<platform::ParticleSystem>();
  Apply(true);
}

void ParticleColorSetter::Update() { Apply(false); }

void ParticleColorSetter::Apply(bool force) {
  // Without a gun a default BallConfig is looked up like any other ball.
  const BallConfig held = ActionShoot::instance ? ActionShoot::instance->ballConfig() : BallConfig{};
  const platform::Color color = ColorFor(held);
  // A change of 0.001 in one channel squares to 1e-6, well above the limit, and is applied.
  if (!force && SqrDistance(color, _currColor) < kSameColorSqr) return;
  _currColor = color;
  if (platform::ParticleSystem* p = particles.Get()) p->main.startColor = color;
}

}  // namespace quorb
