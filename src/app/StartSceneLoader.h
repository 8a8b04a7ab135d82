#pragma once
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace quorb {

// Lives in the start scene: asks for the game scene as soon as it runs and keeps itself across
// the load, so the start-up can go on watching it.
class StartSceneLoader : public platform::Component {
 public:
  void Awake() override;
  void Update() override;
  bool GameSceneLoaded() const { return load && load->isDone; }

 private:
  std::shared_ptr<platform::SceneLoad> load;
};

}  // namespace quorb
