#pragma once
#include <string>

#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

// The screens' one manager: enters Loading when a level starts loading, opens the second-chance
// panel for the play field and closes it on every state change, and plays the UI sounds.
// The first one made stays in charge; a later one removes itself.
class UIManager : public platform::Component {
 public:
  static UIManager* Instance;

  std::string audioPointerOver;  // sound group names
  std::string audioClick;
  platform::Handle<platform::GameObject> secondChancePanel;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnGameStateChanged(GameState prevGameState, GameState newGameState);
  void OnLevelLoadingStart();
  // Opens the second-chance panel (the out-of-time offer), if there is one.
  void ShowSecondChancePanel();
  void PlayButtonSound();
  void PlayButtonSoundClick();
  void MenuButtonClick();

 private:
  static void PlayGroup(const std::string& group);

  platform::Subscription stateSubscription;
  platform::Subscription loadStartSubscription;
};

}  // namespace quorb
