#include "ui/ContentErrorScreen.h"

#include "localization/LocalazableUIText.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/OnGameStateStatusChanger.h"

namespace quorb {

using platform::Color;
using platform::RectTransform;
using platform::Vec2;

namespace {

const Color kPanelColor{0.10f, 0.05f, 0.07f, 0.92f};
const Color kTitleColor{1.0f, 0.78f, 0.45f, 1};
const Color kDetailColor{0.92f, 0.92f, 0.96f, 1};
const Vec2 kPanelSize{1000, 640};
const Vec2 kTitleSize{920, 140};
const Vec2 kDetailSize{920, 420};
constexpr float kTitleY = 220;   // from the panel's centre
constexpr float kDetailY = -80;

platform::Text* AddText(RectTransform* parent, const char* name, Vec2 size, float y, float fontSize, Color color) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition({0, y});
  auto* text = rt->gameObject()->AddComponent<platform::Text>();
  text->fontSize = fontSize;
  text->alignment = platform::TextAlign::MiddleCenter;
  text->horizontalOverflow = platform::HorizontalWrapMode::Wrap;
  text->color = color;
  return text;
}

}  // namespace

platform::Canvas* ContentErrorScreen::Build(platform::Scene& scene, const std::string& detail) {
  platform::Canvas* canvas = platform::Canvas::Create(CANVAS_NAME, &scene);
  canvas->sortingOrder = SORTING_ORDER;
  RectTransform* panel = RectTransform::Create("ContentErrorPanel", canvas->rectTransform());
  panel->gameObject()->SetActive(false);
  panel->SetSizeDelta(kPanelSize);
  panel->gameObject()->AddComponent<platform::Image>()->color = kPanelColor;

  platform::Text* title = AddText(panel, "ContentErrorTitle", kTitleSize, kTitleY, TITLE_FONT_SIZE, kTitleColor);
  title->text = "This level cannot be played";
  title->gameObject()->AddComponent<LocalazableUIText>()->key = TITLE_KEY;
  // The line names a file and a field for whoever made the level: it stays as written.
  AddText(panel, DETAIL_NAME, kDetailSize, kDetailY, DETAIL_FONT_SIZE, kDetailColor)->text = detail;

  // The switch is set up before it wakes, so that it applies the state the game is in now: the
  // menu, which no state change announces again.
  platform::GameObject* holder = platform::GameObject::Create("ContentErrorSwitch", &scene);
  holder->SetActive(false);
  auto* inMenu = holder->AddComponent<OnGameStateStatusChanger>();
  inMenu->gameStates = {GameState::Menu};
  inMenu->targetObjects = {panel->gameObject()};
  holder->SetActive(true);
  return canvas;
}

}  // namespace quorb
