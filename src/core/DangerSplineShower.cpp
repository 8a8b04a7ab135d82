/*
 * Checks every frame whether the watched track is listed as dangerous and fades the tube's
 * material in or out when the answer flips. Update picks ShowIn or FadeOut, and both go through
 * FadeTo; visibleFuture holds the direction last requested, not what is on screen yet. Awake has
 * to find the tube and material first, as InDanger is false without them.
 */
#include "core/DangerSplineShower.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/SplineEndController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/TubeMesh.h"
#include "platform/tween/Tween.h"

namespace quorb {

void DangerSplineShower::Awake() {
  tube = gameObject()->GetComponent<platform::TubeMesh>();
  if (auto* look = gameObject()->GetComponent<platform::MeshRenderer>()) {
    // Its own material: every track's tube fades on its own.
    material = look->material();
    originalColor = material->color();
    clearColor = originalColor;
    clearColor.a = 0;
    material->SetColor(clearColor);
  }
}

void DangerSplineShower::OnEnable() {
  if (!tube) return;
  if (!splineComp) splineComp = tube->track();
  if (tube->track() && splineComp) tube->Rebuild();
}

void DangerSplineShower::OnDisable() {
  // A reused object must be bound to a track again, or the next OnEnable has nothing to rebuild.
  splineComp = nullptr;
  if (tube) tube->SetTrack(nullptr);
  // Killed before the colour is set below, since a running fade would write over it.
  tweener.Kill();
  tweener.Reset();
  visibleFuture = false;
  if (material) material->SetColor(clearColor);
}

bool DangerSplineShower::InDanger() const {
  if (!tube || !tube->track() || !material) return false;
  const GameState state = GameManager::currGameState();
  if (state == GameState::Loading || state == GameState::Menu || !GameManager::Instance) return false;
  const Track* track = GameManager::Instance->FindTrack(splineComp);
  // An empty chain poses no danger, even if its spline is still listed.
  if (!track || track->ballsDictionaries.empty()) return false;
  const auto& dangerous = SplineEndController::GetDangerousSplines();
  return std::find(dangerous.begin(), dangerous.end(), splineComp) != dangerous.end();
}

void DangerSplineShower::Update() {
  if (InDanger())
    ShowIn();
  else
    FadeOut();
}

void DangerSplineShower::ShowIn() {
  if (visibleFuture) return;
  visibleFuture = true;
  FadeTo(originalColor);
}

void DangerSplineShower::FadeOut() {
  if (!visibleFuture) return;
  visibleFuture = false;
  FadeTo(clearColor);
}

void DangerSplineShower::FadeTo(platform::Color target) {
  if (!material) return;
  // The new fade starts from the current colour, so a reversal at half alpha does not jump, though
  // it still takes the full fadeTime.
  tweener.Kill();
  platform::Material* m = material;
  tweener = platform::Tween::To([m] { return m->color(); }, [m](platform::Color c) { m->SetColor(c); }, target,
                                fadeTime)
                .SetLink(this);
}

}  // namespace quorb
