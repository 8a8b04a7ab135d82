/*
 * Each frame, tests whether the watched track is among the end controller's dangerous ones and
 * sends the fader in or out to match. Activation settles which track is watched, and deactivation
 * lets go of it.
 */
#include "core/DangerSplineShower.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/SplineEndController.h"
#include "core/ports/Fader.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/TubeMesh.h"

namespace quorb {

void DangerSplineShower::Awake() { tube = gameObject()->GetComponent<platform::TubeMesh>(); }

void DangerSplineShower::OnEnable() {
  if (!tube) return;
  if (!splineComp) splineComp = tube->track();
  if (tube->track() && splineComp) tube->Rebuild();
}

void DangerSplineShower::OnDisable() {
  // Forgotten so that the next activation takes the tube's track afresh.
  splineComp = nullptr;
  if (tube) tube->SetTrack(nullptr);
  // A tube handed out again starts hidden.
  showing = false;
  if (fader) fader->FadeOut();
}

bool DangerSplineShower::InDanger() const {
  if (!tube || !tube->track() || !fader) return false;
  const GameState state = GameManager::currGameState();
  if (state == GameState::Loading || state == GameState::Menu || !GameManager::Instance) return false;
  // FindTrack answers only for tracks of the level in play, so a tube still bound to an earlier
  // level's track reports no danger.
  const Track* track = GameManager::Instance->FindTrack(splineComp);
  if (!track || track->ballsDictionaries.empty()) return false;
  const auto& dangerous = SplineEndController::GetDangerousSplines();
  return std::find(dangerous.begin(), dangerous.end(), splineComp) != dangerous.end();
}

void DangerSplineShower::Update() {
  showing = InDanger();
  if (!fader) return;
  if (showing)
    fader->ShowIn();
  else
    fader->FadeOut();
}

}  // namespace quorb
