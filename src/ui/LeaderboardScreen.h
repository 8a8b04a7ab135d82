#pragma once
// The leaderboard screen of the local games service: the player's best score, best combo and
// furthest level in each game mode, read from the service when it opens. It opens whenever the
// service is asked for its leaderboard screen and closes with its button.
#include <array>

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace quorb {

class LeaderboardScreen : public platform::Component {
 public:
  // Shown for a board with no value yet.
  static constexpr const char* NO_VALUE = "—";

  platform::Handle<platform::GameObject> panel;
  platform::Handle<platform::Button> closeButton;
  // By mode (NewOrder, Classic) and board (score, combo, level).
  std::array<std::array<platform::Handle<platform::Text>, 3>, 2> values;

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void Refresh();

 private:
  platform::Subscription requested;
  platform::Subscription closeClicked;
};

}  // namespace quorb
