#pragma once
// The rating prompt of the home screen. Once, after a won level and back in the menu, when the
// app has been started more than once and the player is past level 10, it opens the store page
// of the app (the "rated2" key then keeps it from ever asking again). Its star-rating panel
// sends the chosen rating to analytics.
//
// On creation it wires its buttons: close = SendFeedback and SendStatistic, open store =
// OpenStore, rate = SendStatistic and the thanks panel (the second one, which offers the
// store), each star button = SetStar, and the buttons that open the panel and close the thanks.
#include <string>
#include <vector>

#include "core/GameState.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"

namespace quorb {

class RateUs : public platform::Component {
 public:
  static constexpr const char* RATED_KEY = "rated2";  // encrypted settings store: 1 once offered
  static constexpr int ASK_AFTER_LEVEL = 10;           // the current level must be above it
  static constexpr int ASK_AFTER_SESSIONS = 1;         // and the app started more often than this
  static constexpr int LAST_LOW_RATING = 3;            // 1…3 may close; 4 and 5 rate
  static constexpr int HIGHEST_RATING = 5;

  platform::Handle<platform::GameObject> panel;
  // The lit stars, shown for the chosen rating; beside them the buttons that choose it (the
  // button at index i rates i + 1).
  std::vector<platform::Handle<platform::GameObject>> stars;
  std::vector<platform::Handle<platform::Button>> starButtons;
  platform::Handle<platform::GameObject> closeButton;
  platform::Handle<platform::GameObject> rateButton;
  platform::Handle<platform::GameObject> openStoreButton;
  platform::Handle<platform::GameObject> firstPanel;
  platform::Handle<platform::GameObject> secondPanel;
  // The button that opens the panel (ShowPanel), and the one that closes the thanks panel
  // (SendFeedback).
  platform::Handle<platform::Button> openPanelButton;
  platform::Handle<platform::Button> thanksCloseButton;
  // The app's page in its store (a setting of the build).
  std::string storePage;
  int setStar = 0;
  bool canAskForRate = false;

  void Awake() override;
  void OnDestroy() override;

  void OnGameStateChanged(GameState previous, GameState next);
  void SetStar(int star);
  void SendStatistic();
  void OpenStore();
  void SendFeedback();
  void AskForRate();
  // Opens the rating panel as it first stands: the first panel, no star lit, neither the close
  // nor the rate button until a star is chosen.
  void ShowPanel();

 private:
  static bool Rated();
  void ResetPanel();
  platform::Subscription stateChanged;
  platform::Subscription closeClicked, rateClicked, openStoreClicked, openPanelClicked, thanksCloseClicked;
  std::vector<platform::Subscription> starClicks;
};

}  // namespace quorb
