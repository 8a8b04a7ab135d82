#include "ui/LevelHudSetup.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/OnGameStateStatusChanger.h"
#include "screens/UIManager.h"
#include "screens/UIQuitToMenuButton.h"
#include "screens/UIStartButton.h"
#include "ui/UiSkin.h"
#include "ui/UiWidgets.h"
#include "screens/UiButtonGameStateChange.h"
#include "ui/BonusHudSetup.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;

namespace {

// Light enough to stand out on the dark play-field background, with white labels on top.
const Color kPauseButtonColor{0.30f, 0.40f, 0.62f, 0.95f};
// Dims the field while paused; it also takes every press meant for the field below.
const Color kPausePanelColor{0.02f, 0.03f, 0.06f, 0.72f};
const Vec2 kTitleSize{900, 160};
constexpr float kTitleY = 220;     // above the centre
constexpr float kResumeY = -60;    // below the centre
constexpr float kRestartY = -220;
constexpr float kMenuY = -360;
const platform::Vec2 kPauseCardSize{760, 880};  // the title and the three buttons, with a margin

}  // namespace

platform::Canvas* LevelHudSetup::Build(platform::Scene& scene) {
  GameObject* managerObject = GameObject::Create("UIManager", &scene);
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<UIManager>();
  manager->audioClick = CLICK_SOUND;
  manager->audioPointerOver = POINTER_OVER_SOUND;
  managerObject->SetActive(true);

  platform::Canvas* canvas = platform::Canvas::Create(CANVAS_NAME, &scene);
  canvas->sortingOrder = SORTING_ORDER;
  RectTransform* root = canvas->rectTransform();

  GameObject* pauseButton = UiWidgets::StateButton(PAUSE_BUTTON, root, PAUSE_BUTTON_SIZE, kPauseButtonColor, "pause",
                                                   "Pause", BUTTON_FONT_SIZE, GameState::Pause);
  pauseButton->SetActive(false);  // shown in play
  RectTransform* pauseRect = pauseButton->GetComponent<RectTransform>();
  pauseRect->SetAnchors({1, 1}, {1, 1});
  pauseRect->SetPivot({1, 1});
  pauseRect->SetAnchoredPosition({-CORNER_MARGIN, -CORNER_MARGIN});

  RectTransform* panelRect = UiWidgets::Panel(PAUSE_PANEL, root, kPausePanelColor);
  GameObject* panel = panelRect->gameObject();
  // The pause menu on the skin's card, as every popup is.
  RectTransform* card = RectTransform::Create("PauseCard", panelRect);
  card->SetSizeDelta(kPauseCardSize);
  card->SetAnchoredPosition({0, (kTitleY + kMenuY) / 2});
  UiSkin::StyleCard(*card->gameObject()->AddComponent<platform::Image>());

  UiWidgets::Caption("PauseTitle", panelRect, kTitleSize, {0, kTitleY}, "paused", "Paused", TITLE_FONT_SIZE);

  GameObject* resume = UiWidgets::PreviousStateButton(RESUME_BUTTON, panelRect, RESUME_BUTTON_SIZE, UiSkin::PRIMARY,
                                                      "resume", "Resume", BUTTON_FONT_SIZE);
  resume->GetComponent<RectTransform>()->SetAnchoredPosition({0, kResumeY});
  // Restart plays the level again from its start, as the menu's play button would.
  GameObject* restart = UiWidgets::Button(RESTART_BUTTON, panelRect, RESUME_BUTTON_SIZE, UiSkin::PLAIN, "restart",
                                          "Restart", BUTTON_FONT_SIZE);
  restart->GetComponent<RectTransform>()->SetAnchoredPosition({0, kRestartY});
  restart->AddComponent<UIStartButton>();
  GameObject* menu = UiWidgets::StateButton(MENU_BUTTON, panelRect, RESUME_BUTTON_SIZE, UiSkin::PLAIN, "menu", "Menu",
                                            BUTTON_FONT_SIZE, GameState::Menu);
  menu->GetComponent<RectTransform>()->SetAnchoredPosition({0, kMenuY});
  menu->AddComponent<UIQuitToMenuButton>();  // and the level goes, so the field starts afresh

  // The switches live on the canvas itself, which stays active: they show and hide its screens.
  GameObject* canvasObject = canvas->gameObject();
  auto* inPlay = canvasObject->AddComponent<OnGameStateStatusChanger>();
  inPlay->gameStates = {GameState::LevelStarting, GameState::InGame};
  inPlay->targetObjects = {pauseButton};
  auto* paused = canvasObject->AddComponent<OnGameStateStatusChanger>();
  paused->gameStates = {GameState::Pause};
  paused->targetObjects = {panel};
  // Added to an active object, each switch has already applied the current state.
  BonusHudSetup::Build(*canvas);
  return canvas;
}

}  // namespace quorb
