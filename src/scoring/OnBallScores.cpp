/*
 * Shows a text on a pooled label, moves it up with a tween and fades it with a routine. SetScores
 * starts both and replaces those of an earlier call. The fade ends with an invisible label that is
 * still active; a change of game state into LevelStarting or Menu returns it to the pool.
 */
#include "scoring/OnBallScores.h"

#include "core/GameManager.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "pool/PoolManager.h"

namespace quorb {

using platform::Color;
using platform::Vec3;

void OnBallScores::SetScores(std::string_view text, Color color, int fontSize, float zRotation) {
  platform::TextMesh* mesh = textMesh.Get();
  if (!mesh) return;
  platform::Transform* t = mesh->transform();
  const Vec3 angles = t->localEulerAngles();
  t->SetLocalEulerAngles({angles.x, angles.y, zRotation});
  mesh->text.assign(text);
  mesh->color = color;
  mesh->characterSize = static_cast<float>(fontSize) * LINE_HEIGHT_PER_FONT_SIZE;
  StopRoutine(fade);
  fade = StartRoutine(Fade());
  // Two rises at once would both move the same transform.
  rise.Kill();
  // By default 3 units in 0.5 + 0.5 = 1 second, so the rise ends about when the fade does.
  rise = platform::Tween::Move(transform(), transform()->position() + Vec3::Up() * RISE_HEIGHT,
                               waitBeforeFade + fadeTime);
}

platform::Routine OnBallScores::Fade() {
  co_await platform::WaitForSeconds{waitBeforeFade};
  platform::TextMesh* mesh = textMesh.Get();
  if (!mesh) co_return;
  const Color shown = mesh->color;
  float elapsed = 0;
  while (elapsed <= fadeTime) {
    // With a fadeTime of 0.5, an elapsed 0.25 gives alpha 0.5. A fadeTime of 0 skips the division.
    const float alpha = fadeTime > 0 ? 1 - platform::Mathf::Clamp01(elapsed / fadeTime) : 0;
    mesh->color = Color{shown.r, shown.g, shown.b, alpha};
    elapsed += platform::Time::deltaTime();
    co_await platform::EndOfFrame{};
    // Looked up again after each wait, as the mesh may be gone by then.
    if (!(mesh = textMesh.Get())) co_return;
  }
  // The last step in the loop can stop short of alpha 0.
  mesh->color = Color{shown.r, shown.g, shown.b, 0};
}

void OnBallScores::OnEnable() {
  stateChanged = GameManager::gameStateChanged.Subscribe(
      [this](GameState previous, GameState current) { OnGameStateChanged(previous, current); });
}

void OnBallScores::OnDisable() {
  if (platform::TextMesh* mesh = textMesh.Get()) {
    mesh->color = Color::White();
    mesh->text.clear();  // keeps its capacity for the next use
  }
  stateChanged = platform::Subscription{};
  // A label handed out again must not be carried off by its last rise.
  rise.Kill();
}

void OnBallScores::OnGameStateChanged(GameState, GameState current) {
  if (current == GameState::LevelStarting || current == GameState::Menu) Pool::PoolManager::PoolObject(gameObject());
}

}  // namespace quorb
