/*
 * Slides a short visible stretch of a tube back and forth along its track and keeps the optional
 * cursors in step with it. Start finds the tube and sets the opening phase, Update advances it
 * during play, and both go through Place, which poses first and adds the step afterwards.
 */
#include "core/TubeMover.h"

#include <cmath>

#include "core/GameManager.h"
#include "levels/ColorGateBinder.h"
#include "platform/events/Port.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/PathCursor.h"
#include "platform/spline/TubeMesh.h"
#include "platform/time/Time.h"

namespace quorb {

using platform::Port;

void TubeMover::Start() {
  // Leaves `tube` null, which makes every later Place return at once.
  if (!gameObject()->activeInHierarchy()) return;
  tube = gameObject()->GetComponent<platform::TubeMesh>();
  // Half a period ahead: with the defaults 0.9 - 0.1 - 0.1 = 0.7, so the piece starts at 0.8 and
  // its end touches `to`.
  _unclampedFrom = startFromEnd ? to - length - from : 0.0f;
  Place(0);
  if (tube && tube->track()) {
    // Light probes follow the track's transform in the renderer; this tube only needs to say
    // that its mesh changes often.
    tube->changesOften = speed > 0;
    tube->autoUpdate = true;
  }
}

void TubeMover::Update() {
  if (GameManager::currGameState() != GameState::InGame) return;
  const float timeScale = GameManager::Instance ? GameManager::Instance->bonusTimeScale : 1.0f;
  Place(platform::Time::deltaTime() * timeScale);
}

void TubeMover::Place(float step) {
  if (!tube || !tube->track()) return;
  platform::TrackSpline* track = tube->track();
  float lo = from, hi = to;
  if (speed <= 0) {
    lo = static_cast<float>(tube->clipFrom());
    hi = static_cast<float>(tube->clipTo());
  }
  // The segment's start runs back and forth between lo and lo + b: a triangle wave.
  const float b = hi - length - lo;
  const float c = 2 * b;
  // Wraps the growing phase into one period; a piece that exactly fills its range has period 0 and
  // must not divide by it.
  const float u = c != 0 ? _unclampedFrom - c * std::floor(_unclampedFrom / c) : 0.0f;
  // With the defaults b is 0.7: u = 0 gives 0.1, u = 0.7 gives 0.8, and u = 1.0 gives 0.5 on the
  // way back.
  const float start = lo + b - std::fabs(u - b);
  if (speed > 0) tube->SetClipRange(start, start + length);

  if (platform::PathCursor* middle = middlePositioner.Get()) {
    middle->SetPercent(start + length * 0.5f);
    // The gate is bound only when the cursor changes track, not every frame.
    if (middle->track() != track) {
      middle->SetTrack(track);
      Port<ColorGateBinder>::Get().BindColorGate(middle->gameObject(), track);
    }
  }
  _unclampedFrom += speed * step;
  if (platform::PathCursor* s = startPositioner.Get()) {
    if (s->track() != track) s->SetTrack(track);
    s->SetPercent(tube->clipFrom());
  }
  if (platform::PathCursor* e = endPositioner.Get()) {
    if (e->track() != track) e->SetTrack(track);
    e->SetPercent(tube->clipTo());
  }
}

}  // namespace quorb
