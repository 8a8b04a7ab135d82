/*
 * Fills a table of texts from the games service each time the screen is shown. The subscriptions
 * last until OnDestroy, so a hidden panel still opens on the next request.
 */
#include "ui/LeaderboardScreen.h"

#include <string>

#include "levels/GameMode.h"
#include "platform/services/GamesService.h"
#include "services/ServicesSettings.h"
#include "services/SocialServicesManager.h"

namespace quorb {

void LeaderboardScreen::Awake() {
  requested = platform::GamesService::LeaderboardsRequested.Subscribe([this] { Show(); });
  if (platform::Button* close = closeButton.Get()) closeClicked = close->onClick.Subscribe([this] { Hide(); });
  Hide();
}

void LeaderboardScreen::OnDestroy() {
  requested = {};
  closeClicked = {};
}

void LeaderboardScreen::Show() {
  // Refreshed before the panel appears, so it doesn't open on old numbers.
  Refresh();
  if (platform::GameObject* p = panel.Get()) p->SetActive(true);
}

void LeaderboardScreen::Hide() {
  if (platform::GameObject* p = panel.Get()) p->SetActive(false);
}

void LeaderboardScreen::Refresh() {
  const platform::GamesService* service = platform::GamesService::Current();
  const SocialServicesManager* social = SocialServicesManager::Instance;
  // `m` indexes both GAME_MODES and `values`, so the two must keep the same mode order.
  for (std::size_t m = 0; m < GAME_MODES.size(); ++m) {
    for (ServicesSettings::Board board : ServicesSettings::BOARDS) {
      platform::Text* text = values[m][static_cast<std::size_t>(board)].Get();
      if (!text) continue;
      std::optional<std::int64_t> best;
      // Without the service or the social manager `best` stays empty and NO_VALUE is shown; a
      // stored 0 still shows as 0.
      if (service && social) best = service->Best(social->settings().LeaderboardId(GAME_MODES[m], board));
      text->text = best ? std::to_string(*best) : NO_VALUE;
    }
  }
}

}  // namespace quorb
