/*
 * Builds the developer panel's canvas in code and hands its controls to a DevToolsController. The
 * panel is a two-column grid whose cells are numbered from the top left, with the two switches
 * first and the action buttons after them. The open button lies outside the panel, and a separate
 * helper object ties its visibility to the game state. Both the helper and the controller are
 * filled in while their objects are inactive, so they wake with their fields set.
 */
#include "tools/DevToolsSetup.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/OnGameStateStatusChanger.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tools/DevToolsController.h"
#include "ui/UiWidgets.h"

namespace quorb {

using platform::Color;
using platform::RectTransform;
using platform::Vec2;

namespace {

const Color kButtonColor{0.45f, 0.30f, 0.55f, 0.95f};
const Color kToggleColor{0.25f, 0.25f, 0.32f, 1};
const Color kCheckColor{0.35f, 0.85f, 0.45f, 1};
// Columns stand 500 apart and rows 130, so cells of this size leave gaps of 40 across and 30 down.
const Vec2 kCellSize{460, 100};
constexpr float kFontSize = 40;
constexpr float kColumnX = 250;  // either side of the centre
constexpr float kTopRowY = 600;
constexpr float kRowStep = 130;

// Even indexes go left and odd ones right, two to a row. Index 3 is in row 1 on the right, at x
// 250 and y 600 - 130 = 470; index 12 is in row 6 on the left, at x -250 and y -180.
UiWidgets::Place Cell(int index) {
  const float x = index % 2 == 0 ? -kColumnX : kColumnX;
  return {kCellSize, {x, kTopRowY - kRowStep * static_cast<float>(index / 2)}};
}

platform::Button* DevButton(RectTransform* panel, int index, const char* name, const char* label) {
  return UiWidgets::TextButton(name, panel, "", label, kFontSize, Cell(index), kButtonColor);
}

// A switch with its label; the check on its left shows while it is on.
platform::Toggle* DevToggle(RectTransform* panel, int index, const char* name, const char* label) {
  RectTransform* rt = RectTransform::Create(name, panel);
  rt->SetSizeDelta(Cell(index).size);
  rt->SetAnchoredPosition(Cell(index).position);
  rt->gameObject()->AddComponent<platform::Image>()->color = kToggleColor;
  auto* toggle = rt->gameObject()->AddComponent<platform::Toggle>();
  RectTransform* check = RectTransform::Create((std::string(name) + "Check").c_str(), rt);
  check->SetSizeDelta({60, 60});
  // Measured from the middle of the cell: -230 + 50 = -180, so the 60 wide mark starts 20 in from
  // the left edge.
  check->SetAnchoredPosition({-kCellSize.x / 2 + 50, 0});
  auto* mark = check->gameObject()->AddComponent<platform::Image>();
  mark->color = kCheckColor;
  // The mark is only a picture; presses are left to the switch's own image beneath it.
  mark->raycastTarget = false;
  toggle->SetGraphic(mark);
  // The label is 360 wide and shifted 40 right, so it runs from -140 to 220 and clears the mark,
  // which ends at -150.
  UiWidgets::Label((std::string(name) + "Label").c_str(), rt, "", label, kFontSize, {{kCellSize.x - 100, kCellSize.y}, {40, 0}});
  return toggle;
}

}  // namespace

platform::Canvas* DevToolsSetup::Build(platform::Scene& scene) {
  platform::Canvas* canvas = platform::Canvas::Create(CANVAS_NAME, &scene);
  canvas->sortingOrder = SORTING_ORDER;
  RectTransform* root = canvas->rectTransform();

  RectTransform* panel = UiWidgets::Panel(PANEL, root, UiWidgets::DIM_COLOR);
  UiWidgets::Label("DevToolsTitle", panel, "", "Developer tools", 64, {{900, 120}, {0, 780}});
  // After the panel, so it stays on top of it and closes it again.
  platform::Button* open = UiWidgets::TextButton(OPEN_BUTTON, root, "", "Dev", kFontSize, {{140, 80}}, kButtonColor);
  auto* openRect = open->gameObject()->GetComponent<RectTransform>();
  // Anchors and pivot all at the bottom-left corner make the position below a plain margin of 16
  // from both screen edges.
  openRect->SetAnchors({0, 0}, {0, 0});
  openRect->SetPivot({0, 0});
  openRect->SetAnchoredPosition({16, 16});
  // The corner belongs to the HUD's first bonus button while a level starts or is in play: the
  // open button steps aside then (F1 still opens the panel).
  platform::GameObject* openSwitch = RectTransform::Create("DevToolsButtonSwitch", root)->gameObject();
  // Kept inactive until its states and target are filled in, so that it doesn't wake with empty
  // lists.
  openSwitch->SetActive(false);
  auto* outOfPlay = openSwitch->AddComponent<OnGameStateStatusChanger>();
  outOfPlay->gameStates = {GameState::Menu,     GameState::Loading,       GameState::LevelEnding,
                           GameState::GameOver, GameState::LevelComplete, GameState::Pause};
  outOfPlay->targetObjects = {open->gameObject()};
  openSwitch->SetActive(true);

  // The controller has an object of its own because hiding the panel switches the panel's object
  // off, and the controller must go on answering F1 and saving settings meanwhile.
  platform::GameObject* holder = platform::GameObject::Create("DevToolsController", &scene);
  holder->SetActive(false);  // the controller wakes once its controls stand
  auto* dev = holder->AddComponent<DevToolsController>();
  dev->uiRoot = panel->gameObject();
  dev->button = open->gameObject();
  dev->fastBallsToggle = DevToggle(panel, 0, "FastBallsToggle", "Fast balls");
  dev->shortLevelToggle = DevToggle(panel, 1, "ShortLevelToggle", "Short level");
  dev->addGoldButton = DevButton(panel, 2, "AddGold", "+100 gold");
  dev->removeGoldButton = DevButton(panel, 3, "RemoveGold", "-100 gold");
  dev->addLifeButton = DevButton(panel, 4, "AddLife", "+1 life");
  dev->removeLifeButton = DevButton(panel, 5, "RemoveLife", "-1 life");
  dev->buyDebugBundleButton = DevButton(panel, 6, "DebugBundle", "Debug bundle");
  dev->endInfinityLifesButton = DevButton(panel, 7, "EndInfinity", "End unlimited lives");
  dev->addStorageLifesButton = DevButton(panel, 8, "AddStoredLife", "+1 stored life");
  dev->addBonusesButton = DevButton(panel, 9, "AddBonuses", "+10 level bonuses");
  dev->giveStarsButton = DevButton(panel, 10, "GiveStars", "Give stars");
  dev->deleteLifesButton = DevButton(panel, 11, "DeleteLives", "Delete lives");
  dev->loadSelectedLevelButton = DevButton(panel, 12, "LoadLevel", "Load level");
  // Hidden before the controller wakes, so the scene starts with the panel closed.
  panel->gameObject()->SetActive(false);
  // Waking runs the controller's wiring, which passes over any control whose handle is still
  // empty; a new control has to be assigned above this line.
  holder->SetActive(true);
  return canvas;
}

}  // namespace quorb
