#include "core/SplinesComputerSetter.h"

#include "core/DelayedSplineFollower.h"
#include "core/GameManager.h"
#include "core/ports/LevelInPlay.h"
#include "core/ports/LevelScore.h"
#include "platform/events/Port.h"
#include "core/SpawnPosition.h"
#include "core/SplineComponentsInstantiating.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/TrackSpline.h"

namespace quorb {

using platform::Port;

void SplinesComputerSetter::OnEnable() {
  GameManager* gm = GameManager::Instance;
  if (!gm) {
    platform::Log::Warning("[SplinesComputerSetter] no play field to register the tracks with");
    return;
  }
  // The root is switched on before its children, so the per-track set-ups would otherwise run
  // after this one: equip them now, so every track's magnet is registered first.
  std::vector<SplineComponentsInstantiating*> perTrack;
  gameObject()->GetComponentsInChildren(perTrack, true);
  for (SplineComponentsInstantiating* s : perTrack) s->Equip();

  std::vector<platform::TrackSpline*> tracks;
  gameObject()->GetComponentsInChildren(tracks, true);
  // The intro runner's path is a spline of the template too, but no chain runs on it.
  std::vector<DelayedSplineFollower*> runners;
  gameObject()->GetComponentsInChildren(runners, true);
  for (DelayedSplineFollower* runner : runners)
    if (platform::TrackSpline* path = runner->path()) std::erase(tracks, path);

  const LevelConfig* config = Port<LevelInPlay>::Get().CurrentLevel();
  const LevelConfig fallback;
  const LevelConfig& level = config ? *config : fallback;
  const int n = Port<LevelInPlay>::Get().CurrentLevelNumber();
  const bool levelValues = n < TEMPLATE_VALUES_FROM_LEVEL;

  Port<LevelScore>::Get().SetStarsScoresMultiplier(levelValues && level.starsScoreMultiplierOverride > 0
                                               ? level.starsScoreMultiplierOverride
                                               : starsScoresMultiplier);
  gm->LevelSpeed = levelValues && level.speedOverride > 0 ? level.speedOverride : levelSpeed;
  gm->SetLevelBallsCount(n > TEMPLATE_VALUES_FROM_LEVEL - 1 ? BALLS_FROM_LEVEL_TWENTY : level.ballCount);
  gm->SetColorsCount(level.colors);
  gm->genMode = level.genMode;

  gm->playerSpawnPositions.clear();
  std::vector<SpawnPosition*> spawns;
  gameObject()->GetComponentsInChildren(spawns, true);
  for (SpawnPosition* s : spawns)
    if (s->spawnObject == SpawnObject::Player) gm->playerSpawnPositions.push_back(s->transform());

  gm->SetComputers(tracks, splineSettings);
  GameManager::startLineLengthMultiplier = startLineLengthMultiplier;
}

}  // namespace quorb
