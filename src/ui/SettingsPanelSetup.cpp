/*
 * Builds the settings panel as a tree of UI objects and wires each control to the component that
 * does its work. ToggleRow makes the shared look of a switch and hands the row back inactive;
 * Build then adds the component that gives the row its meaning and wakes the four rows together.
 * BuildLanguageRow wires and wakes its own row. The order of create, wire, activate matters, as
 * components start up on activation and need their fields by then.
 */
#include "ui/SettingsPanelSetup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/ButtonSound.h"
#include "localization/LanguageSelectDropdown.h"
#include "platform/ui/Button.h"
#include "ui/ColorBlindSymbolsToggle.h"
#include "ui/FpsCapToggle.h"
#include "ui/UIShowPanelButton.h"
#include "ui/UITogglePrefs.h"
#include "ui/UiWidgets.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;

namespace {

const Color kPanelColor{0.02f, 0.03f, 0.06f, 0.86f};
const Color kBoxColor{0.85f, 0.88f, 0.95f, 1};
const Color kCheckColor{0.22f, 0.62f, 0.42f, 1};
const Color kRowColor{0.16f, 0.19f, 0.27f, 0.95f};
const Color kBackColor{0.26f, 0.30f, 0.40f, 0.95f};
const Vec2 kRowSize{820, 130};
const Vec2 kBoxSize{90, 90};
const Vec2 kCheckSize{60, 60};
constexpr float kBoxInset = 30;  // from the row's right edge
constexpr float kFontSize = 52;

// A row with the label on the left and a check box on the right; the whole row is the toggle.
GameObject* ToggleRow(const char* name, RectTransform* panel, float y, const char* key, const char* text) {
  RectTransform* row = RectTransform::Create(name, panel);
  row->SetSizeDelta(kRowSize);
  row->SetAnchoredPosition({0, y});
  GameObject* o = row->gameObject();
  o->SetActive(false);  // its switch reads its value once the toggle is set up
  o->AddComponent<platform::Image>()->color = kRowColor;
  RectTransform* box = RectTransform::Create("Box", row);
  // Anchor and pivot both sit at the middle of the row's right edge, so a negative x moves the box
  // inward: in a row 820 wide, an inset of 30 puts the 90-wide box from 700 to 790.
  box->SetAnchors({1, 0.5f}, {1, 0.5f});
  box->SetPivot({1, 0.5f});
  box->SetSizeDelta(kBoxSize);
  box->SetAnchoredPosition({-kBoxInset, 0});
  auto* boxImage = box->gameObject()->AddComponent<platform::Image>();
  boxImage->color = kBoxColor;
  boxImage->raycastTarget = false;  // the row takes the press
  RectTransform* check = RectTransform::Create("Check", box);
  check->SetSizeDelta(kCheckSize);
  auto* mark = check->gameObject()->AddComponent<platform::Image>();
  mark->color = kCheckColor;
  mark->raycastTarget = false;
  auto* toggle = o->AddComponent<platform::Toggle>();
  toggle->SetGraphic(mark);
  o->AddComponent<ButtonSound>();
  platform::Text* label = UiWidgets::Label(row, key, text, kFontSize);
  label->alignment = platform::TextAlign::MiddleLeft;
  label->gameObject()->GetComponent<RectTransform>()->SetOffsetMin({40, 0});
  return o;
}

// "Language" with the current one's own name between a step back and a step on.
void BuildLanguageRow(RectTransform* panel, float y) {
  RectTransform* row = RectTransform::Create(SettingsPanelSetup::LANGUAGE_SELECTOR, panel);
  row->SetSizeDelta(kRowSize);
  row->SetAnchoredPosition({0, y});
  GameObject* o = row->gameObject();
  // Stays inactive until the selector has its title and both buttons, which it is given last.
  o->SetActive(false);
  o->AddComponent<platform::Image>()->color = kRowColor;
  platform::Text* label = UiWidgets::Label(row, "language", "Language", kFontSize);
  label->alignment = platform::TextAlign::MiddleLeft;
  label->gameObject()->GetComponent<RectTransform>()->SetOffsetMin({40, 0});
  auto* selector = o->AddComponent<LanguageSelectDropdown>();
  const Vec2 arrow{90, 90};
  GameObject* previous = UiWidgets::Button(SettingsPanelSetup::LANGUAGE_PREVIOUS, row, arrow, kBackColor, "", "\u2190", kFontSize);
  GameObject* next = UiWidgets::Button(SettingsPanelSetup::LANGUAGE_NEXT, row, arrow, kBackColor, "", "\u2192", kFontSize);
  // With centred pivots the three parts stand side by side, 10 units apart: the back arrow covers
  // -55 to 35, the name 45 to 285 and the forward arrow 295 to 385.
  previous->GetComponent<RectTransform>()->SetAnchoredPosition({-10, 0});
  next->GetComponent<RectTransform>()->SetAnchoredPosition({340, 0});
  platform::Text* name = UiWidgets::Caption(SettingsPanelSetup::LANGUAGE_NAME, row, {240, 100}, {165, 0}, "", "English", 44);
  selector->_textTitle = name;
  selector->previousButton = previous->GetComponent<platform::Button>();
  selector->nextButton = next->GetComponent<platform::Button>();
  o->SetActive(true);
}

}  // namespace

// The toggle rows are 130 high and stand 160 apart, which leaves 30 units between them. A further
// toggle row needs the rows below it moved and a place in the loop that activates them, or it
// stays hidden.
RectTransform* SettingsPanelSetup::Build(RectTransform* root) {
  RectTransform* panel = UiWidgets::Panel("SettingsPanel", root, kPanelColor);
  UiWidgets::Caption("Title", panel, {1000, 200}, {0, 520}, "settings", "Settings", 96);
  GameObject* sound = ToggleRow(SOUND_TOGGLE, panel, 320, "sound", "Sound");
  // One component serves both the sound and the music row, told apart by this flag, so it is set
  // while the row is still inactive.
  sound->AddComponent<UITogglePrefs>()->muteSounds = true;
  GameObject* music = ToggleRow(MUSIC_TOGGLE, panel, 160, "music", "Music");
  music->AddComponent<UITogglePrefs>()->muteSounds = false;
  GameObject* fps = ToggleRow(FPS_CAP_TOGGLE, panel, 0, "fps_cap", "Battery saver (30 FPS)");
  fps->AddComponent<FpsCapToggle>();
  GameObject* symbols = ToggleRow(COLOR_BLIND_TOGGLE, panel, -160, "color_blind_symbols", "Colour-blind symbols");
  symbols->AddComponent<ColorBlindSymbolsToggle>();
  for (GameObject* row : {sound, music, fps, symbols}) row->SetActive(true);
  BuildLanguageRow(panel, -340);
  GameObject* back = UiWidgets::Button(BACK_BUTTON, panel, {560, 120}, kBackColor, "back", "Back", kFontSize);
  back->GetComponent<RectTransform>()->SetAnchoredPosition({0, -560});
  auto* close = back->AddComponent<UIShowPanelButton>();
  // The button closes the panel it sits on; show is false because the same component opens panels
  // too, as on the menu's settings button.
  close->panel = panel->gameObject();
  close->show = false;
  return panel;
}

}  // namespace quorb
