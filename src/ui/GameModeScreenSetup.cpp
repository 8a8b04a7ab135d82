/*
 * Builds the mode screen and wires its parts together; afterwards the components do the work. Each
 * card is a toggle in one shared ToggleGroup with a GameModeToggle that reports to the
 * GameModeToggleGroup on the panel, and the confirm button applies what that group holds.
 * StyleByMode is separate: it dresses the menu's button and description, not this screen.
 */
#include "ui/GameModeScreenSetup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "presentation/ButtonSound.h"
#include "ui/FirstLaunchGameModeSelect.h"
#include "ui/GameModeToggle.h"
#include "ui/GameModeToggleGroup.h"
#include "ui/OnChangeGameModeComp.h"
#include "ui/UIFreeModeSwitchText.h"
#include "ui/UIGameModeBackgroundChanger.h"
#include "ui/UIShowPanelButton.h"
#include "ui/UiSkin.h"
#include "ui/UiWidgets.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vec2;
using G = GameModeScreenSetup;

namespace {

constexpr const char* kPanelSprite = "sprites/panel.png";
const Color kShade{0.02f, 0.03f, 0.06f, 0.9f};
const Color kNewOrderColor{0.30f, 0.40f, 0.66f, 1};
const Color kClassicColor{0.62f, 0.38f, 0.22f, 1};
const Color kSelected{1, 0.86f, 0.25f, 1};
const Vec2 kCardSize{860, 300};

// Builds one card: rim, face and captions as children, with the toggle on the card object itself.
// Child order is drawing order, so the rim must be created before the face and the captions after
// it.
GameObject* Card(const char* name, RectTransform* panel, float y, GameMode mode, platform::ToggleGroup* group) {
  RectTransform* rt = RectTransform::Create(name, panel);
  rt->SetSizeDelta(kCardSize);
  rt->SetAnchoredPosition({0, y});
  GameObject* o = rt->gameObject();
  // A gold rim round the card while it is selected, behind its face.
  RectTransform* frame = RectTransform::Create("Selected", rt);
  frame->Stretch();
  // Grows the stretched rim by 10 on each side, so an 860 by 300 card gets one of 880 by 320 and
  // only the edge shows past the face.
  frame->SetOffsetMin({-10, -10});
  frame->SetOffsetMax({10, 10});
  auto* frameImage = frame->gameObject()->AddComponent<Image>();
  frameImage->sprite = kPanelSprite;
  frameImage->color = kSelected;
  // The rim takes no presses, as it reaches beyond the card.
  frameImage->raycastTarget = false;
  RectTransform* face = RectTransform::Create("Face", rt);
  face->Stretch();
  auto* background = face->gameObject()->AddComponent<Image>();
  background->sprite = kPanelSprite;
  background->color = mode == GameMode::Classic ? kClassicColor : kNewOrderColor;
  background->raycastTarget = true;  // the press lands on the card
  const bool classic = mode == GameMode::Classic;
  UiWidgets::Caption("Name", rt, {800, 100}, {0, 80}, classic ? "mode_classic" : "mode_neworder",
                     classic ? "Classic" : "New Order", 68);
  platform::Text* what = UiWidgets::Caption("Description", rt, {780, 150}, {0, -50},
                                            classic ? "mode_classic_desc" : "mode_neworder_desc", "", 42);
  what->horizontalOverflow = platform::HorizontalWrapMode::Wrap;
  auto* toggle = o->AddComponent<platform::Toggle>();
  toggle->SetTargetGraphic(background);
  toggle->SetGroup(group);
  o->AddComponent<ButtonSound>();
  auto* modeToggle = o->AddComponent<GameModeToggle>();
  modeToggle->gameMode = mode;
  // GameModeToggle switches this object with the selection, so the rim needs no code of its own.
  modeToggle->isOnSceneObject = frame->gameObject();
  return o;
}

}  // namespace

RectTransform* GameModeScreenSetup::Build(RectTransform* root, GameObject* holder) {
  RectTransform* panel = UiWidgets::Panel(SCREEN, root, kShade);
  UiWidgets::Caption("Title", panel, {1000, 160}, {0, 640}, "choose_game_mode", "Choose a game mode", 80)->color =
      Color{1.0f, 0.86f, 0.45f, 1};
  auto* group = panel->gameObject()->AddComponent<platform::ToggleGroup>();
  // The cards are 300 high and 350 apart: the first spans 190 to 490, the second -160 to 140. That
  // leaves 50 between them, or 30 between their rims.
  Card(NEW_ORDER_TOGGLE, panel, 340, GameMode::NewOrder, group);
  Card(CLASSIC_TOGGLE, panel, -10, GameMode::Classic, group);
  platform::Text* free = UiWidgets::Caption(FREE_SWITCHES, panel, {900, 80}, {0, -230}, "", "", 44);
  free->gameObject()->AddComponent<UIFreeModeSwitchText>();
  // It sits on the panel, above the cards, because GameModeToggle looks for it among its parents
  // and it finds the toggles among its children.
  auto* choice = panel->gameObject()->AddComponent<GameModeToggleGroup>();
  choice->panel = panel->gameObject();
  GameObject* confirm = UiWidgets::Button(CONFIRM_BUTTON, panel, {600, 150}, UiSkin::PRIMARY, "confirm", "Confirm", 64);
  confirm->GetComponent<RectTransform>()->SetAnchoredPosition({0, -400});
  // The group subscribes to this button in its Awake, so the field must be set before the panel is
  // first activated.
  choice->buttonConfirm = confirm->GetComponent<platform::Button>();
  GameObject* back = UiWidgets::Button(BACK_BUTTON, panel, {560, 120}, UiSkin::PLAIN, "back", "Back", 52);
  back->GetComponent<RectTransform>()->SetAnchoredPosition({0, -580});
  // Back only hides the panel. A mode picked but not confirmed is dropped, since the group reads
  // the current mode again when it next opens.
  auto* close = back->AddComponent<UIShowPanelButton>();
  close->panel = panel->gameObject();
  close->show = false;
  // The opener goes on the holder and not on the panel: on an inactive panel its Start would not
  // run, and nothing would open the screen.
  holder->AddComponent<FirstLaunchGameModeSelect>()->panel = panel->gameObject();
  return panel;
}

void GameModeScreenSetup::StyleByMode(GameObject* modeButton, RectTransform* menu, float descriptionY) {
  auto* tint = modeButton->AddComponent<UIGameModeBackgroundChanger>();
  tint->settings = {{GameMode::NewOrder, "", kNewOrderColor}, {GameMode::Classic, "", kClassicColor}};
  tint->backgrounds = {modeButton->GetComponent<Image>()};
  // Both descriptions are built at the same place, and the component below shows the one that fits
  // the chosen mode. This way each keeps its own localization key and no text is swapped.
  platform::Text* neworder =
      UiWidgets::Caption("ModeLine_NewOrder", menu, {900, 110}, {0, descriptionY}, "mode_neworder_desc", "", 38);
  platform::Text* classic =
      UiWidgets::Caption("ModeLine_Classic", menu, {900, 110}, {0, descriptionY}, "mode_classic_desc", "", 38);
  for (platform::Text* t : {neworder, classic}) t->horizontalOverflow = platform::HorizontalWrapMode::Wrap;
  auto* style = modeButton->AddComponent<OnChangeGameModeComp>();
  style->isOnGameMode = GameMode::NewOrder;
  style->isOnObjects = {neworder->gameObject()};
  style->isOffObjects = {classic->gameObject()};
}

}  // namespace quorb
