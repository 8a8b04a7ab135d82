/*
 * Swaps the level content in the scene, keeping the current level and obstacle in two static
 * handles. Load() removes both, creates the new level, then the obstacle, which needs the level's
 * track to exist. The closing event comes even if nothing was created, so listeners must check
 * Instantiatedlevel() for null.
 */
#include "levels/GameSceneLoader.h"

#include "levels/ColorGateBinder.h"
#include "platform/events/Port.h"
#include "platform/log/Log.h"
#include "platform/spline/SplineUser.h"
#include "platform/spline/TrackSpline.h"

namespace quorb {

using platform::Port;

using platform::GameObject;

platform::Event<GameSceneLoader> GameSceneLoader::OnLevelLoadStart{"OnLevelLoadStart"};
platform::Event<GameSceneLoader> GameSceneLoader::OnLevelLoaded{"OnLevelLoaded"};
platform::Handle<GameObject> GameSceneLoader::_instantiatedlevel;
platform::Handle<GameObject> GameSceneLoader::_instantiatedObstacle;

void GameSceneLoader::Remove(platform::Handle<GameObject>& object) {
  if (GameObject* o = object.Get()) {
    // Destroying waits for the end of the frame; switched off now, the old level's components
    // (its runner, its track set-up) cannot act beside the new level in the meantime.
    o->SetActive(false);
    GameObject::Destroy(o);
  }
  object.Reset();
}

void GameSceneLoader::Load(const LevelConfig* level) {
  // Raised before the removal, so listeners can still reach the old level through the handles.
  OnLevelLoadStart.Raise();
  Remove(_instantiatedlevel);
  Remove(_instantiatedObstacle);
  if (level) {
    platform::Log::Info("Loading " + level->name);
    _instantiatedlevel = GameObject::Instantiate(level->levelTemplate);
    if (!level->Obstacle.empty()) {
      GameObject* obstacle = GameObject::Instantiate(level->Obstacle);
      _instantiatedObstacle = obstacle;
      if (obstacle) PlaceObstacle(obstacle, _instantiatedlevel.Get());
    }
  }
  OnLevelLoaded.Raise();
}

void GameSceneLoader::PlaceObstacle(GameObject* obstacle, GameObject* level) {
  platform::TrackSpline* first = level ? level->GetComponentInChildren<platform::TrackSpline>(true) : nullptr;
  // Without a level or a track the obstacle stays in the scene, but on no track and with no gate
  // bound.
  if (!first) return;
  // The component is optional; the gate is bound either way.
  if (auto* user = obstacle->GetComponent<platform::SplineUser>()) {
    user->SetTrack(first);
    user->Rebuild();
  }
  Port<ColorGateBinder>::Get().BindColorGate(obstacle, first);
}

}  // namespace quorb
