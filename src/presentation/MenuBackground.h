#pragma once
// The menu's own picture per game mode ("backgrounds/menu_<Mode>.png"): shown while the game
// stands in the menu, and changed with the chosen mode. A level's loading hands the picture
// back to the chapter's (ChapterManager). A mode without its picture keeps the chapter's.
#include <cstdint>
#include <string>

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

namespace platform {
class BackgroundImage;
}  // namespace platform

enum class GameMode : std::int32_t;
enum class GameState : std::int32_t;

class MenuBackground : public platform::Component {
 public:
  static std::string PicturePath(GameMode mode);

  void Awake() override;
  void OnDestroy() override;

 private:
  void Show();

  platform::BackgroundImage* background = nullptr;
  platform::Subscription stateSubscription;
  platform::Subscription modeSubscription;
};

}  // namespace quorb
