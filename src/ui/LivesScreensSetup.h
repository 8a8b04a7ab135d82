#pragma once
// The gold and lives displays of the menu and the lives screens, on the screens' canvas:
//   - the menu's top bar: the gold counter, the lives (with their timer or the unlimited sign),
//     the more-lives button, and the stored-lives button with its count;
//   - the more-lives window (also what the play button opens without lives): the lives and their
//     timer, the refill for gold, the way to the stored lives;
//   - the stored-lives screen: a row per source with its count and a button to take one.
namespace quorb {

namespace platform {
class RectTransform;
class TemplateRegistry;
}  // namespace platform

class LivesScreensSetup {
 public:
  static constexpr const char* TOP_BAR = "MenuTopBar";
  static constexpr const char* GOLD_COUNTER = "GoldCounter";
  static constexpr const char* LIVES_COUNTER = "LivesCounter";
  static constexpr const char* LIVES_TIMER = "LivesTimer";
  static constexpr const char* MORE_LIVES_BUTTON = "MoreLivesButton";
  static constexpr const char* STORED_LIVES_BUTTON = "StoredLivesButton";
  static constexpr const char* STORED_LIVES_COUNTER = "StoredLivesCounter";
  static constexpr const char* WINDOW_STORED_LIVES_BUTTON = "MoreLivesStoredLivesButton";
  static constexpr const char* STORED_LIVES_SCREEN = "StoredLivesScreen";
  static constexpr const char* STORED_LIVES_ROWS = "StoredLivesRows";
  static constexpr const char* REFILL_BUTTON = "RefillLivesButton";
  static constexpr const char* TAKE_BUTTON = "TakeButton";
  static constexpr const char* COIN_ICON_TEMPLATE = "CoinIcon";
  static constexpr const char* LIFE_ICON_TEMPLATE = "LifeIcon";
  static constexpr const char* ROW_TEMPLATE = "StoredLivesRow";
  static constexpr float TOP_BAR_HEIGHT = 150;  // canvas units

  static void RegisterTemplates(platform::TemplateRegistry& templates);
  // Fills the out-of-lives panel (the more-lives window) under `moreLives`.
  static void BuildMoreLives(platform::RectTransform* moreLives, platform::RectTransform* storedLives);
  // The stored-lives screen under `root` (inactive).
  static platform::RectTransform* BuildStoredLives(platform::RectTransform* root);
  // The menu's top bar under `menu`.
  static void BuildTopBar(platform::RectTransform* menu, platform::RectTransform* moreLives,
                          platform::RectTransform* storedLives);
};

}  // namespace quorb
