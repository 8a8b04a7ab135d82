/*
 * Pulses the emission colour of a shared material during loading and level start, then fades it
 * out; unscaled time keeps it moving when game time is slowed.
 */
#include "presentation/IntroGlow.h"

#include <cmath>

#include "core/GameManager.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/time/Time.h"

namespace quorb {

namespace {
const platform::Color kGlow{0.25f, 0.55f, 0.75f, 1};
}  // namespace

void IntroGlow::Update() {
  const GameState state = GameManager::currGameState();
  const bool intro = state == GameState::Loading || state == GameState::LevelStarting;
  const float dt = platform::Time::unscaledDeltaTime();
  if (!intro && level <= 0) return;
  level = intro ? 1.0f : std::max(0.0f, level - dt / FADE_TIME);
  phase = std::fmod(phase + dt / PULSE_PERIOD, 1.0f);
  platform::Material* rim = platform::Material::FindShared(MATERIAL);
  if (!rim) return;
  // The sine keeps the bracket between 0.1 and 1, so the pulse dims without going dark; level then
  // scales it down to black.
  const float k = level * (0.55f + 0.45f * std::sin(phase * 2 * platform::Mathf::PI));
  rim->SetColor(platform::Material::kEmissionColor, platform::Color{kGlow.r * k, kGlow.g * k, kGlow.b * k, 1});
}

}  // namespace quorb
