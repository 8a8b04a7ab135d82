#include "ui/LevelHudSetup.h"

#include <string>

#include "localization/LocalazableUIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/OnGameStateStatusChanger.h"
#include "screens/UIManager.h"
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
const Color kResumeButtonColor{0.22f, 0.60f, 0.45f, 1};
const Color kLabelColor{0.97f, 0.97f, 1, 1};
// Dims the field while paused; it also takes every press meant for the field below.
const Color kPausePanelColor{0.02f, 0.03f, 0.06f, 0.72f};
const Vec2 kTitleSize{900, 160};
constexpr float kTitleY = 220;    // above the centre
constexpr float kResumeY = -60;   // below the centre

// A label in the player's language: `text` is the English one, shown until the tables answer.
void Label(RectTransform* parent, const char* key, const char* text, float fontSize) {
  RectTransform* rt = RectTransform::Create(std::string(parent->gameObject()->name) + "Label", parent);
  rt->Stretch();
  auto* label = rt->gameObject()->AddComponent<platform::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = platform::TextAlign::MiddleCenter;
  label->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
  label->color = kLabelColor;
  rt->gameObject()->AddComponent<LocalazableUIText>()->key = key;
}

// An inactive button with a coloured background and a label that sets the game state.
GameObject* StateButton(const char* name, RectTransform* parent, Vec2 size, Color color, const char* key,
                        const char* text, GameState state, bool backToPrevious) {
  RectTransform* rt = RectTransform::Create(name, parent);
  GameObject* o = rt->gameObject();
  o->SetActive(false);
  rt->SetSizeDelta(size);
  o->AddComponent<platform::Image>()->color = color;
  o->AddComponent<platform::Button>();
  auto* change = o->AddComponent<UiButtonGameStateChange>();
  change->gameState = state;
  change->justResetToPrevGameState = backToPrevious;
  Label(rt, key, text, LevelHudSetup::BUTTON_FONT_SIZE);
  return o;
}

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

  GameObject* pauseButton = StateButton(PAUSE_BUTTON, root, PAUSE_BUTTON_SIZE, kPauseButtonColor, "pause",
                                        "Pause", GameState::Pause, false);
  RectTransform* pauseRect = pauseButton->GetComponent<RectTransform>();
  pauseRect->SetAnchors({1, 1}, {1, 1});
  pauseRect->SetPivot({1, 1});
  pauseRect->SetAnchoredPosition({-CORNER_MARGIN, -CORNER_MARGIN});

  RectTransform* panelRect = RectTransform::Create(PAUSE_PANEL, root);
  GameObject* panel = panelRect->gameObject();
  panel->SetActive(false);
  panelRect->Stretch();
  panel->AddComponent<platform::Image>()->color = kPausePanelColor;

  RectTransform* titleRect = RectTransform::Create("PauseTitle", panelRect);
  titleRect->SetSizeDelta(kTitleSize);
  titleRect->SetAnchoredPosition({0, kTitleY});
  auto* title = titleRect->gameObject()->AddComponent<platform::Text>();
  title->text = "Paused";
  title->fontSize = TITLE_FONT_SIZE;
  title->alignment = platform::TextAlign::MiddleCenter;
  title->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
  title->color = kLabelColor;
  titleRect->gameObject()->AddComponent<LocalazableUIText>()->key = "paused";

  GameObject* resume = StateButton(RESUME_BUTTON, panelRect, RESUME_BUTTON_SIZE, kResumeButtonColor, "resume",
                                   "Resume", GameState::Pause, true);
  resume->GetComponent<RectTransform>()->SetAnchoredPosition({0, kResumeY});
  resume->SetActive(true);  // shown with its panel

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
