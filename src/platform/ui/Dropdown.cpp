/*
 * Keeps a selected index in step with the caption and builds the option list on demand. A click on
 * the control toggles between Show and Hide; a click on a row goes through Pick, which closes the
 * list and then sets the value. The list and its blocker hang under the root canvas, not under the
 * dropdown's object, so OnDisable and OnDestroy have to remove them. Code that edits `options`
 * directly must call RefreshShownValue itself.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quorb::platform {
namespace {

// Climbs to the top without stopping at the first hit, so with nested canvases the outermost wins;
// null if there is none.
Canvas* RootCanvasAbove(const GameObject* go) {
  Canvas* found = nullptr;
  for (const Transform* t = go->transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

Vec2 InCanvas(const Canvas& canvas, Vec3 screenPoint) {
  const Vec3 p = canvas.transform()->InverseTransformPoint(screenPoint);
  return {p.x, p.y};
}

void DestroyNow(Handle<GameObject>& h) {
  if (GameObject* go = h.Get()) {
    go->SetActive(false);  // gone from view and from pointers this frame already
    GameObject::Destroy(go);
  }
  h.Reset();
}

}  // namespace

void Dropdown::SetCaptionText(Text* text) {
  caption = text;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t, {}});
  RefreshShownValue();
}

// Resets the value silently: onValueChanged isn't raised, and the caption is emptied.
void Dropdown::ClearOptions() {
  options.clear();
  selected = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* t = caption.Get();
  if (!t) return;
  if (selected >= 0 && selected < static_cast<int>(options.size()))
    t->text = options[static_cast<size_t>(selected)].text;
  else
    t->text.clear();
}

// Clamps the index into the options: with three of them 7 becomes 2 and -1 becomes 0; with none
// the result is 0. An unchanged index returns early, so setting the same value raises no event.
void Dropdown::Set(int index, bool sendCallback) {
  const int last = static_cast<int>(options.size()) - 1;
  const int next = last < 0 ? 0 : std::clamp(index, 0, last);
  if (next == selected) return;
  selected = next;
  RefreshShownValue();
  if (sendCallback) onValueChanged.Raise(selected);
}

void Dropdown::Awake() {
  Selectable::Awake();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

// Closing first means onValueChanged handlers run with the list already gone. `index` is passed by
// value because Hide drops the subscription whose lambda held it.
void Dropdown::Pick(int index) {
  Hide();
  SetValue(index);
}

void Dropdown::Show() {
  if (IsExpanded() || !IsActive() || options.empty()) return;
  Canvas* canvas = RootCanvasAbove(gameObject());
  RectTransform* self = gameObject()->GetComponent<RectTransform>();
  if (!canvas || !canvas->rectTransform() || !self) return;
  RectTransform* root = canvas->rectTransform();

  // Where the dropdown sits, in the canvas's own units (the canvas's pivot is its centre, so a
  // child anchored at the centre has its anchored position in exactly these coordinates).
  Vec3 corners[4];
  self->GetWorldCorners(corners);
  const Vec2 lowerLeft = InCanvas(*canvas, corners[0]);
  const Vec2 upperLeft = InCanvas(*canvas, corners[1]);
  const Vec2 lowerRight = InCanvas(*canvas, corners[3]);
  const float width = std::fabs(lowerRight.x - lowerLeft.x);
  const float rowHeight = itemHeight > 0 ? itemHeight : std::fabs(upperLeft.y - lowerLeft.y);
  const float listHeight = rowHeight * static_cast<float>(options.size());
  const Rect canvasRect = root->rect();
  // Below is preferred, and is also used when neither side has room. With a canvas from -960 to
  // 960, a dropdown from -800 to -720 and five rows of 80, the list would reach down to -1200 but
  // up only to -320, so it opens above.
  const bool above = lowerLeft.y - listHeight < canvasRect.yMin() && upperLeft.y + listHeight <= canvasRect.yMax();

  // Created before the list, so it comes earlier in hierarchy order and gets only the clicks that
  // miss the list.
  RectTransform* shield = RectTransform::Create("Dropdown Blocker", root);
  shield->Stretch();
  auto* shieldImage = shield->gameObject()->AddComponent<Image>();
  // Invisible, yet still a raycast target by default, which is what lets it catch those clicks.
  shieldImage->color = Color::Clear();
  auto* shieldButton = shield->gameObject()->AddComponent<Button>();
  shieldButton->transition = Selectable::Transition::None;
  clicks.push_back(shieldButton->onClick.Subscribe([this] { Hide(); }));
  blocker = shield->gameObject();

  RectTransform* panel = RectTransform::Create("Dropdown List", root);
  // The pivot is the corner that touches the dropdown, so the panel extends away from it.
  panel->SetPivot(above ? Vec2{0, 0} : Vec2{0, 1});
  panel->SetSizeDelta({width, listHeight});
  panel->SetAnchoredPosition(above ? upperLeft : lowerLeft);
  panel->gameObject()->AddComponent<Image>()->color = listColor;
  list = panel->gameObject();

  const float fontSize = caption ? caption->fontSize : 32.0f;
  for (size_t i = 0; i < options.size(); ++i) {
    RectTransform* item = RectTransform::Create("Item " + std::to_string(i) + ": " + options[i].text, panel);
    item->SetAnchors({0, 1}, {1, 1});
    item->SetPivot({0.5f, 1});
    item->SetSizeDelta({0, rowHeight});
    // Rows hang from the panel's top edge: with a height of 80, row 2 sits at -160.
    item->SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
    auto* background = item->gameObject()->AddComponent<Image>();
    background->color = static_cast<int>(i) == selected ? selectedItemColor : itemColor;
    background->sprite = options[i].image;
    auto* button = item->gameObject()->AddComponent<Button>();
    const int index = static_cast<int>(i);
    clicks.push_back(button->onClick.Subscribe([this, index] { Pick(index); }));

    RectTransform* label = RectTransform::Create("Text", item);
    label->Stretch();
    // Insets the left edge alone, by 16 units at font size 32.
    label->SetOffsetMin({fontSize * 0.5f, 0});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->text = options[i].text;
    text->fontSize = fontSize;
    text->alignment = TextAlign::MiddleLeft;
    text->color = itemTextColor;
  }
}

// Does nothing when the list is closed, so OnDisable and OnDestroy can both call it.
void Dropdown::Hide() {
  clicks.clear();  // before the buttons go; safe inside their own click
  DestroyNow(list);
  DestroyNow(blocker);
}

Text* Dropdown::captionText() const { return caption.Get(); }
bool Dropdown::IsExpanded() const { return static_cast<bool>(list); }
GameObject* Dropdown::listObject() const { return list.Get(); }

}  // namespace quorb::platform
