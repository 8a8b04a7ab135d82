/*
 * Runs two separate paths to the store page. Game state changes arm or disarm canAskForRate, and
 * reaching the menu while it is armed may open the store directly, without the panel; this path
 * alone writes the stored key. The other path is the star panel, whose buttons Awake wires up: a
 * chosen star sets setStar, which decides the button offered next and is the value sent to
 * analytics.
 */
#include "services/RateUs.h"

#include <string>

#include "core/GameManager.h"
#include "platform/log/Log.h"
#include "platform/services/UrlOpener.h"
#include "platform/storage/EncryptedSettingsStore.h"
#include "platform/ui/Button.h"
#include "progress/GameStatisticsManager.h"
#include "services/CustomAnalytics.h"
#include "services/LevelProgress.h"

namespace quorb {
namespace {

using platform::GameObject;
using platform::Handle;

// An empty handle, or one whose object is gone, is skipped, so the panel works with parts left
// unassigned.
void Show(const Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

// The handler keeps a raw pointer to the owner, so the returned subscription must be dropped
// before the owner goes; OnDestroy does that. Without an object or a Button on it the result is an
// empty subscription.
platform::Subscription OnClick(const Handle<GameObject>& object, RateUs* owner, void (*action)(RateUs&)) {
  GameObject* o = object.Get();
  auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
  if (!button) return {};
  return button->onClick.Subscribe([owner, action] { action(*owner); });
}

}  // namespace

bool RateUs::Rated() { return platform::EncryptedSettingsStore::Instance().GetInt(RATED_KEY) > 0; }

void RateUs::Awake() {
  if (platform::EncryptedSettingsStore::Instance().GetInt(RATED_KEY) == 1)
    GameObject::Destroy(gameObject());  // the rest still runs, as the object goes at the frame's end
  else
    stateChanged = GameManager::gameStateChanged.Subscribe(this, &RateUs::OnGameStateChanged);
  // Hiding the panel leaves setStar alone, so the rating sent afterwards is still the chosen one.
  closeClicked = OnClick(closeButton, this, [](RateUs& r) {
    r.SendFeedback();
    r.SendStatistic();
  });
  openStoreClicked = OnClick(openStoreButton, this, [](RateUs& r) { r.OpenStore(); });
  rateClicked = OnClick(rateButton, this, [](RateUs& r) {
    r.SendStatistic();
    Show(r.firstPanel, false);
    Show(r.secondPanel, true);
  });
  if (platform::Button* open = openPanelButton.Get()) openPanelClicked = open->onClick.Subscribe([this] { ShowPanel(); });
  if (platform::Button* done = thanksCloseButton.Get())
    thanksCloseClicked = done->onClick.Subscribe([this] { SendFeedback(); });
  starClicks.clear();
  // The rating is captured by value because the loop index is gone by the time of a click. A
  // missing button is skipped without shifting the others: index 3 still rates 4.
  for (std::size_t i = 0; i < starButtons.size(); ++i)
    if (platform::Button* button = starButtons[i].Get())
      starClicks.push_back(button->onClick.Subscribe([this, star = static_cast<int>(i) + 1] { SetStar(star); }));
  ResetPanel();
}

void RateUs::ShowPanel() {
  // ResetPanel does not touch setStar, so the rating of an earlier opening is cleared here.
  setStar = 0;
  ResetPanel();
  Show(panel, true);
}

void RateUs::ResetPanel() {
  Show(firstPanel, true);
  Show(secondPanel, false);
  Show(closeButton, false);
  Show(rateButton, false);
  for (const auto& star : stars) Show(star, false);
}

void RateUs::OnDestroy() {
  stateChanged = {};
  closeClicked = {};
  rateClicked = {};
  openStoreClicked = {};
  openPanelClicked = {};
  thanksCloseClicked = {};
  starClicks.clear();
}

// The latest result counts: a won level followed by a game over reaches the menu disarmed, and
// nothing is asked.
void RateUs::OnGameStateChanged(GameState, GameState next) {
  if (Rated()) return;
  if (next == GameState::GameOver) canAskForRate = false;
  if (next == GameState::LevelComplete) canAskForRate = true;
  if (next == GameState::Menu) AskForRate();
}

void RateUs::AskForRate() {
  const GameStatisticsManager* statistics = GameStatisticsManager::Instance;
  const int sessions =
      statistics ? statistics->GetStatisticValue(GameStatisticsManager::StatisticValue::Session) : 0;
  // Both limits are exclusive, so the least that passes is 2 sessions at level 11. Without a
  // statistics manager sessions is 0 and the prompt stays away.
  if (!canAskForRate || sessions <= ASK_AFTER_SESSIONS || LevelProgress::CurrentLevelNumber() <= ASK_AFTER_LEVEL)
    return;
  OpenStore();
  auto& store = platform::EncryptedSettingsStore::Instance();
  // Saved as soon as the page has been requested, whatever the player then does there.
  store.SetInt(RATED_KEY, 1);
  store.Save();
  canAskForRate = false;
}

void RateUs::OpenStore() {
  platform::Log::Info("ReviewFlow");
  platform::UrlOpener::OpenURL(storePage);
  Show(panel, false);
}

void RateUs::SetStar(int star) {
  setStar = star;
  // Rating 3 lights indices 0 to 2 and offers close; rating 4 lights 0 to 3 and offers rate
  // instead.
  for (std::size_t i = 0; i < stars.size(); ++i) Show(stars[i], static_cast<int>(i) < star);
  if (star >= 1 && star <= LAST_LOW_RATING) {
    Show(closeButton, true);
    Show(rateButton, false);
  } else if (star > LAST_LOW_RATING && star <= HIGHEST_RATING) {
    Show(closeButton, false);
    Show(rateButton, true);
  }
}

void RateUs::SendStatistic() { CustomAnalytics::CustomEvent("rate", {{"rate", std::to_string(setStar)}}); }

void RateUs::SendFeedback() { Show(panel, false); }

}  // namespace quorb
