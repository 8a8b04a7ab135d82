#pragma once
// The start scene's one component: sets the frame rate the player chose, stays across scene
// changes, and loads the game scene as soon as the saved progress is there.
#include <memory>
#include <string>

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace quorb {

class Bootstrap : public platform::Component {
 public:
  // Encrypted settings: 1 or more caps the game at 30 frames per second (the default), 0 runs at 60.
  static constexpr const char* FPS_CAP_KEY = "fpsCap";
  static constexpr int CAPPED_FRAME_RATE = 30;  // frames per second, with vertical sync
  static constexpr int FULL_FRAME_RATE = 60;    // frames per second, without vertical sync

  std::string nextScene;

  void Awake() override;
  void Start() override;

  // True once the load of `nextScene` has been asked for.
  bool NextSceneRequested() const { return load != nullptr; }
  // Reads "fpsCap" and sets the target frame rate and vertical sync by it.
  static void ApplyFrameRateSetting();

 private:
  platform::Routine LoadWhenDataReady();

  std::shared_ptr<platform::SceneLoad> load;
};

}  // namespace quorb
