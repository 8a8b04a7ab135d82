#include "ui/StateScreensSetup.h"

#include <initializer_list>
#include <vector>

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/OnGameStateStatusChanger.h"
#include "screens/OnLoadingGameStateChanger.h"
#include "screens/UIPauseInput.h"
#include "screens/UINextLevelButton.h"
#include "screens/UIQuitToMenuButton.h"
#include "screens/UISkipButton.h"
#include "screens/UIStartButton.h"
#include "services/GameShell.h"
#include "screens/UIManager.h"
#include "ui/BonusHudSetup.h"
#include "ui/BonusPickerPlacement.h"
#include "ui/CanvasLift.h"
#include "ui/GameModeScreenSetup.h"
#include "ui/LevelEndPopupsSetup.h"
#include "ui/LevelHudSetup.h"
#include "ui/HomeChestsSetup.h"
#include "ui/LevelNumberText.h"
#include "ui/LiftCanvasWhileShown.h"
#include "ui/LivesScreensSetup.h"
#include "ui/ServicesScreensSetup.h"
#include "ui/UIButtonShowGameModeSelectScreen.h"
#include "ui/LevelResultText.h"
#include "ui/LivesText.h"
#include "ui/SettingsPanelSetup.h"
#include "ui/UIGameModeButton.h"
#include "ui/UIShowPanelButton.h"
#include "ui/UiSkin.h"
#include "ui/UiWidgets.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;
using S = StateScreensSetup;

namespace {

// The chapter's picture shows through the menu; the level-end panels dim the field below.
const Color kMenuShade{0.02f, 0.03f, 0.08f, 0.45f};
const Color kEndShade{0.02f, 0.03f, 0.06f, 0.78f};
const Color kSmallPanelShade{0.02f, 0.03f, 0.06f, 0.95f};  // the small panels hide the menu under them
const Color kCoverColor{0.03f, 0.04f, 0.08f, 1};
const Color kModeColor{0.30f, 0.40f, 0.66f, 1};
const Color kClear{0, 0, 0, 0};
const Vec2 kTextSize{1000, 120};
const Vec2 kTitleSize{1000, 200};

platform::Text* Title(RectTransform* parent, float y, const char* key, const char* text, float size = S::TITLE_FONT_SIZE) {
  platform::Text* t = UiWidgets::Caption("Title", parent, kTitleSize, {0, y}, key, text, size);
  t->color = UiSkin::TITLE;
  return t;
}

GameObject* Place(GameObject* o, float y) {
  o->GetComponent<RectTransform>()->SetAnchoredPosition({0, y});
  return o;
}

// Shows `screen` exactly while the game is in one of `states`; the switch sits on `holder`,
// which stays active. Added to an active object, the switch applied the state before it had its
// targets, so it applies it again.
void ShowIn(GameObject* holder, GameObject* screen, std::initializer_list<GameState> states) {
  auto* show = holder->AddComponent<OnGameStateStatusChanger>();
  show->gameStates = states;
  show->targetObjects = {screen};
  show->ShowItem(GameState::Menu, GameManager::currGameState());
}

GameObject* MenuButton(RectTransform* parent, float y) {
  GameObject* menu = Place(UiWidgets::StateButton(S::MENU_BUTTON, parent, S::BUTTON_SIZE, UiSkin::PLAIN, "menu", "Menu",
                                                  S::BUTTON_FONT_SIZE, GameState::Menu),
                           y);
  // Leaving for the menu also takes the level out, so the play field starts afresh.
  menu->AddComponent<UIQuitToMenuButton>();
  return menu;
}

RectTransform* BuildOutOfLifes(RectTransform* root, RectTransform* storedLives) {
  RectTransform* panel = UiWidgets::Panel(S::OUT_OF_LIFES_PANEL, root, kSmallPanelShade);
  LivesScreensSetup::BuildMoreLives(panel, storedLives);
  auto* close = Place(UiWidgets::Button("OkButton", panel, S::BUTTON_SIZE, UiSkin::PLAIN, "ok", "OK", S::BUTTON_FONT_SIZE),
                      -480)
                    ->AddComponent<UIShowPanelButton>();
  close->panel = panel->gameObject();
  close->show = false;
  return panel;
}

// Room is left at the bottom for the picker of bonuses to bring, which lies over the menu.
void BuildMainMenu(RectTransform* root, GameObject* holder, GameObject* outOfLifes, GameObject* settings,
                   RectTransform* storedLives) {
  RectTransform* menu = UiWidgets::Panel(S::MAIN_MENU, root, kMenuShade);
  LivesScreensSetup::BuildTopBar(menu, outOfLifes->GetComponent<RectTransform>(), storedLives);
  Title(menu, 600, "", "Quorb", 150);
  platform::Text* level = UiWidgets::Caption("LevelNumber", menu, kTextSize, {0, 460}, "level_number", "Level 1", 68);
  level->gameObject()->AddComponent<LevelNumberText>();
  GameObject* play = Place(UiWidgets::Button(S::PLAY_BUTTON, menu, S::WIDE_BUTTON_SIZE, UiSkin::PRIMARY, "play", "Play", 72), 335);
  play->AddComponent<UIStartButton>()->outOfLifesScreen = outOfLifes;
  UiWidgets::Caption("GameModeCaption", menu, kTextSize, {0, 235}, "game_mode", "Game mode", 40);
  GameObject* mode = Place(UiWidgets::Button(S::MODE_BUTTON, menu, S::BUTTON_SIZE, kModeColor, "mode_neworder",
                                             "New Order", S::BUTTON_FONT_SIZE),
                           150);
  mode->AddComponent<UIGameModeButton>();
  mode->AddComponent<UIButtonShowGameModeSelectScreen>();
  GameModeScreenSetup::StyleByMode(mode, menu, 55);
  GameObject* settingsButton = Place(
      UiWidgets::Button(S::SETTINGS_BUTTON, menu, S::BUTTON_SIZE, UiSkin::PLAIN, "settings", "Settings", S::BUTTON_FONT_SIZE),
      -65);
  settingsButton->AddComponent<UIShowPanelButton>()->panel = settings;
  Place(UiWidgets::Button(S::QUIT_BUTTON, menu, S::BUTTON_SIZE, UiSkin::PLAIN, "quit", "Quit", S::BUTTON_FONT_SIZE), -190)
      ->AddComponent<GameShell>();
  ShowIn(holder, menu->gameObject(), {GameState::Menu});
}

void BuildLevelEnd(RectTransform* root, GameObject* holder, GameObject* outOfLifes) {
  RectTransform* won = LevelEndPopupsSetup::BuildComplete(S::LEVEL_COMPLETE_PANEL, root);
  GameObject* next = UiWidgets::Button(S::NEXT_LEVEL_BUTTON, won, S::WIDE_BUTTON_SIZE, UiSkin::PRIMARY, "next_level",
                                       "Next level", 64);
  next->AddComponent<UINextLevelButton>();
  LevelEndPopupsSetup::AddCompleteButtons(won, next, MenuButton(won, 0));
  ShowIn(holder, won->gameObject(), {GameState::LevelComplete});

  RectTransform* lost = UiWidgets::Panel(S::GAME_OVER_PANEL, root, kEndShade);
  Title(lost, 420, "level_failed", "Level failed");
  auto* lostResult = lost->gameObject()->AddComponent<LevelResultText>();
  lostResult->scoreText = UiWidgets::Caption("Score", lost, kTextSize, {0, 220}, "", "", S::TEXT_FONT_SIZE);
  auto* lives = lost->gameObject()->AddComponent<LivesText>();
  lives->countText = UiWidgets::Caption("Lives", lost, kTextSize, {0, 100}, "", "", S::TEXT_FONT_SIZE);
  GameObject* again = Place(
      UiWidgets::Button(S::TRY_AGAIN_BUTTON, lost, S::WIDE_BUTTON_SIZE, UiSkin::PRIMARY, "try_again", "Try again", 64), -120);
  again->AddComponent<UIStartButton>()->outOfLifesScreen = outOfLifes;
  MenuButton(lost, -300);
  ShowIn(holder, lost->gameObject(), {GameState::GameOver});
}

// The picker of bonuses to bring into the next level is built with the level's screen but shown
// between levels, over the menu and the level-end screens: it moves here, above them and under
// the small panels, so a finger reaches it.
void RaisePicker(platform::Scene& scene, RectTransform* root) {
  GameObject* hud = scene.Find(LevelHudSetup::CANVAS_NAME);
  if (!hud) return;
  platform::Transform* t = hud->transform()->FindDescendant(BonusHudSetup::BONUS_PICKER);
  if (!t) return;
  t->SetParent(root->transform(), false);
  auto* place = t->gameObject()->AddComponent<BonusPickerPlacement>();
  place->menuBottom = HomeChestsSetup::CARD_BOTTOM + HomeChestsSetup::CARD_SIZE.y + 16;
  place->otherBottom = t->gameObject()->GetComponent<RectTransform>()->anchoredPosition().y;
  // Its switch shows it from the next change of state on; the game starts in the menu.
  if (GameManager::currGameState() == GameState::Menu) t->gameObject()->SetActive(true);
  place->Place(GameManager::currGameState());
}

// While the chains run into their ends, a press anywhere finishes the heads' explosions at once.
void BuildSkip(RectTransform* root, GameObject* holder) {
  RectTransform* skip = UiWidgets::Panel(S::SKIP_BUTTON, root, kClear);
  skip->gameObject()->AddComponent<platform::Button>();
  skip->gameObject()->AddComponent<UISkipButton>();
  RectTransform* caption = RectTransform::Create("SkipCaption", skip);
  caption->SetAnchors({0.5f, 0}, {0.5f, 0});
  caption->SetPivot({0.5f, 0});
  caption->SetSizeDelta({400, 110});
  caption->SetAnchoredPosition({0, 60});
  UiWidgets::Label(caption, "skip", "Skip", S::BUTTON_FONT_SIZE);
  ShowIn(holder, skip->gameObject(), {GameState::LevelEnding});
}

// The cover hides the field while a level loads; the level's number stays up while it starts.
void BuildLoading(platform::Scene& scene) {
  platform::Canvas* canvas = platform::Canvas::Create(S::LOADING_CANVAS_NAME, &scene);
  canvas->sortingOrder = S::LOADING_SORTING_ORDER;
  canvas->screenMatchMode = platform::ScreenMatchMode::Expand;
  RectTransform* root = canvas->rectTransform();
  RectTransform* cover = UiWidgets::Panel(S::LOADING_COVER, root, kCoverColor);
  UiWidgets::Caption("LoadingText", cover, kTextSize, {0, 0}, "loading", "Loading\u2026", S::TEXT_FONT_SIZE);
  canvas->gameObject()->AddComponent<OnLoadingGameStateChanger>()->targetSceneObject = cover->gameObject();

  RectTransform* caption = RectTransform::Create("LevelCaption", root);
  caption->gameObject()->SetActive(false);
  caption->SetSizeDelta(kTitleSize);
  caption->SetAnchoredPosition({0, 300});
  platform::Text* number = UiWidgets::Label(caption, "level_number", "Level 1", 120);
  number->color = UiSkin::TITLE;
  number->gameObject()->AddComponent<LevelNumberText>();
  ShowIn(canvas->gameObject(), caption->gameObject(), {GameState::Loading});

  // While the intro runner shows the track, the player is told what it is for.
  RectTransform* ready = RectTransform::Create("GetReady", root);
  ready->gameObject()->SetActive(false);
  ready->SetSizeDelta(kTitleSize);
  ready->SetAnchoredPosition({0, 150});
  UiWidgets::Label(ready, "get_ready", "Get ready!", S::TEXT_FONT_SIZE)->color = Color::White();
  ShowIn(canvas->gameObject(), ready->gameObject(), {GameState::Loading, GameState::LevelStarting});
}

}  // namespace

platform::Canvas* StateScreensSetup::Build(platform::Scene& scene) {
  platform::Canvas* canvas = platform::Canvas::Create(CANVAS_NAME, &scene);
  canvas->sortingOrder = SORTING_ORDER;
  // The whole 1080x1920 layout fits any window: a tall phone or a landscape desktop window cuts
  // nothing of the menu or the panels.
  canvas->screenMatchMode = platform::ScreenMatchMode::Expand;
  RectTransform* root = canvas->rectTransform();
  GameObject* holder = canvas->gameObject();
  BuildSkip(root, holder);
  RectTransform* storedLives = LivesScreensSetup::BuildStoredLives(root);
  RectTransform* outOfLifes = BuildOutOfLifes(root, storedLives);
  RectTransform* settings = SettingsPanelSetup::Build(root);
  RectTransform* modes = GameModeScreenSetup::Build(root, holder);
  BuildMainMenu(root, holder, outOfLifes->gameObject(), settings->gameObject(), storedLives);
  BuildLevelEnd(root, holder, outOfLifes->gameObject());
  // The picker lies over the menu and its chest cards, the chest screen over the picker.
  RaisePicker(scene, root);
  HomeChestsSetup::Build(root, holder);
  RectTransform* secondChance = LevelEndPopupsSetup::BuildSecondChance(root);
  if (UIManager::Instance) UIManager::Instance->secondChancePanel = secondChance->gameObject();
  // Drawn last, so over the screen that opened them (the stored lives over the more-lives window).
  for (RectTransform* small : {outOfLifes, storedLives, settings, modes, secondChance})
    small->gameObject()->transform()->SetAsLastSibling();
  // The small panels close with every change of state, as the screen that opened them goes.
  for (RectTransform* small : {outOfLifes, storedLives, settings, modes}) ShowIn(holder, small->gameObject(), {});
  // Shown, they cover the services' corner bar as well.
  auto* lift = holder->AddComponent<CanvasLift>();
  lift->liftedOrder = ServicesScreensSetup::SORTING_ORDER + 1;
  for (RectTransform* small : {outOfLifes, storedLives, settings, modes})
    small->gameObject()->AddComponent<LiftCanvasWhileShown>()->lift = lift;
  BuildLoading(scene);
  holder->AddComponent<UIPauseInput>();
  return canvas;
}

}  // namespace quorb
