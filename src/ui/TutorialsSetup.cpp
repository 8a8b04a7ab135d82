/*
 * Builds a canvas with two branches: a stretched in-play holder with one aiming tutorial per mode,
 * and a tooltip beside it. The holder and the tutorials start inactive, and a state listener on
 * the canvas switches them on for play. Each tutorial then checks the game mode for itself when
 * enabled, so nothing here has to choose between them.
 */
#include "ui/TutorialsSetup.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/OnGameStateStatusChanger.h"
#include "ui/ShootTutorial.h"
#include "ui/TooltipView.h"
#include "ui/UiWidgets.h"

namespace quorb {

using platform::RectTransform;

namespace {

const platform::Color kHandColor{1.0f, 0.86f, 0.55f, 0.95f};
const platform::Color kTooltipColor{0.10f, 0.12f, 0.20f, 0.92f};
constexpr float kHintY = -260;  // under the centre, above the hand's sweep

// Builds a full-size tutorial holding a translated hint and an arrow that serves as the hand, then
// hands the arrow and the area to ShootTutorial. The object is returned so that Build can list it
// among the listener's targets.
platform::GameObject* AimTutorial(RectTransform* root, GameMode mode, const char* name, const char* key, const char* text) {
  RectTransform* rt = RectTransform::Create(name, root);
  rt->Stretch();
  platform::GameObject* o = rt->gameObject();
  o->SetActive(false);  // wakes in its mode, in play
  UiWidgets::Label((std::string(name) + "Hint").c_str(), rt, key, text, TutorialsSetup::HINT_FONT_SIZE,
                   {{960, 200}, {0, kHintY}});
  platform::Text* hand = UiWidgets::Label((std::string(name) + "Hand").c_str(), rt, "", "↑",
                                          TutorialsSetup::HAND_FONT_SIZE, {{200, 200}});
  hand->color = kHandColor;
  auto* tutorial = o->AddComponent<ShootTutorial>();
  // The mode and the counter's name are set while the object is still inactive, since
  // TutorialBase::OnEnable reads both to decide whether the tutorial shows.
  tutorial->gameMode = mode;
  // Each mode has its own counter, so dismissing the Classic tutorial leaves the NewOrder one to
  // be shown.
  tutorial->tutorialPrefsname = mode == GameMode::NewOrder ? TutorialsSetup::NEW_ORDER_AIM : TutorialsSetup::CLASSIC_AIM;
  tutorial->parentRect = rt;
  tutorial->handIcon = hand->gameObject()->GetComponent<RectTransform>();
  return o;
}

// The panel hangs under the canvas root, not under the in-play holder, so it can show outside play
// too. Its text is left without a key because TooltipView fills it in.
void Tooltip(RectTransform* root) {
  RectTransform* rt = RectTransform::Create("Tooltip", root);
  rt->SetSizeDelta({700, 160});
  rt->gameObject()->AddComponent<platform::Image>()->color = kTooltipColor;
  auto* view = rt->gameObject()->AddComponent<TooltipView>();
  platform::Text* text = UiWidgets::Label("TooltipText", rt, "", "", TutorialsSetup::HINT_FONT_SIZE * 0.8f, {{660, 140}});
  view->tooltipText = text;
}

}  // namespace

platform::Canvas* TutorialsSetup::Build(platform::Scene& scene) {
  platform::Canvas* canvas = platform::Canvas::Create(CANVAS_NAME, &scene);
  canvas->sortingOrder = SORTING_ORDER;
  RectTransform* root = canvas->rectTransform();
  RectTransform* inPlay = RectTransform::Create("InPlay", root);
  inPlay->Stretch();
  inPlay->gameObject()->SetActive(false);
  platform::GameObject* newOrder = AimTutorial(inPlay, GameMode::NewOrder, "AimTutorialNewOrder",
                                               "tutorial_aim_neworder",
                                               "Slide your finger to move the gun, let go to shoot!");
  platform::GameObject* classic = AimTutorial(inPlay, GameMode::Classic, "AimTutorialClassic", "tutorial_aim_classic",
                                              "Touch to aim, let go to shoot!");
  Tooltip(root);
  // Every entry into play activates both: each shows in its own mode and hides in the other
  // (until it has been dismissed for good and is gone).
  auto* shown = canvas->gameObject()->AddComponent<OnGameStateStatusChanger>();
  shown->gameStates = {GameState::InGame};
  // The tutorials are listed beside their parent because each switches off its own object when
  // dismissed or in the wrong mode; activating the parent alone would not bring it back.
  shown->targetObjects = {inPlay->gameObject(), newOrder, classic};
  return canvas;
}

}  // namespace quorb
