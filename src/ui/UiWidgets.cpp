/*
 * Builds screen widgets in code by creating child rects, sizing them and adding the components
 * that make them labels, buttons, pictures or panels. The text helpers all end in TextOn, which
 * gives them one look and ties them to a translation key. StateButton and PreviousStateButton
 * build on Button and add one component. A pointer to the result goes back to the caller for
 * further changes.
 */
#include "ui/UiWidgets.h"

#include "ui/UiSkin.h"
#include "localization/LocalazableUIText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/ButtonSound.h"
#include "screens/UiButtonGameStateChange.h"

namespace quorb {

using platform::GameObject;
using platform::RectTransform;

const platform::Color UiWidgets::LABEL_COLOR{0.97f, 0.97f, 1, 1};
const platform::Color UiWidgets::DIM_COLOR{0.02f, 0.03f, 0.06f, 0.85f};

namespace {

// Adds the text component with the shared style to the object of `rt`. Sideways overflow is the
// default here, and a caller that wants wrapping changes it on the returned label.
platform::Text* TextOn(RectTransform* rt, const char* key, const char* text, float fontSize) {
  auto* label = rt->gameObject()->AddComponent<platform::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = platform::TextAlign::MiddleCenter;
  label->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
  label->color = UiWidgets::LABEL_COLOR;
  // A null or empty key adds no localising component, so the text stays as code sets it.
  if (key && *key) rt->gameObject()->AddComponent<LocalazableUIText>()->key = key;
  return label;
}

}  // namespace

// The child is named after its parent, so one called "Play" gets "PlayLabel". The parent is read
// without a check and must not be null.
platform::Text* UiWidgets::Label(RectTransform* parent, const char* key, const char* text, float fontSize) {
  RectTransform* rt = RectTransform::Create(std::string(parent->gameObject()->name) + "Label", parent);
  rt->Stretch();
  return TextOn(rt, key, text, fontSize);
}

platform::Text* UiWidgets::Caption(const char* name, RectTransform* parent, platform::Vec2 size, platform::Vec2 position,
                                   const char* key, const char* text, float fontSize) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return TextOn(rt, key, text, fontSize);
}

// Takes a size but no position, so placing the button is left to the caller, through the returned
// object.
GameObject* UiWidgets::Button(const char* name, RectTransform* parent, platform::Vec2 size, platform::Color color,
                              const char* key, const char* text, float fontSize) {
  RectTransform* rt = RectTransform::Create(name, parent);
  GameObject* o = rt->gameObject();
  rt->SetSizeDelta(size);
  // Every button wears the skin, tinted with its colour.
  UiSkin::StyleButton(*o->AddComponent<platform::Image>(), color);
  o->AddComponent<platform::Button>();
  o->AddComponent<ButtonSound>();
  Label(rt, key, text, fontSize);
  return o;
}

GameObject* UiWidgets::StateButton(const char* name, RectTransform* parent, platform::Vec2 size, platform::Color color,
                                   const char* key, const char* text, float fontSize, GameState state) {
  GameObject* o = Button(name, parent, size, color, key, text, fontSize);
  // The click's target state lives in this added component, not in the button.
  o->AddComponent<UiButtonGameStateChange>()->gameState = state;
  return o;
}

GameObject* UiWidgets::PreviousStateButton(const char* name, RectTransform* parent, platform::Vec2 size,
                                           platform::Color color, const char* key, const char* text, float fontSize) {
  GameObject* o = Button(name, parent, size, color, key, text, fontSize);
  // The flag takes the place of a fixed state, so none is passed in.
  o->AddComponent<UiButtonGameStateChange>()->justResetToPrevGameState = true;
  return o;
}

RectTransform* UiWidgets::Rect(const char* name, RectTransform* parent, platform::Vec2 size, platform::Vec2 position) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// Works on an existing rect instead of creating a child. A null sprite leaves the image's sprite
// untouched, so only colour and press handling are set.
platform::Image* UiWidgets::Picture(RectTransform* rt, const char* sprite, platform::Color color, bool raycast) {
  auto* image = rt->gameObject()->AddComponent<platform::Image>();
  if (sprite) image->sprite = sprite;
  image->color = color;
  image->raycastTarget = raycast;
  return image;
}

RectTransform* UiWidgets::Panel(const char* name, RectTransform* parent, platform::Color color) {
  RectTransform* rt = RectTransform::Create(name, parent);
  // Switched off before anything is added, so the panel stays hidden while the caller fills it;
  // showing it is up to the caller.
  rt->gameObject()->SetActive(false);
  rt->Stretch();
  rt->gameObject()->AddComponent<platform::Image>()->color = color;
  return rt;
}

platform::Text* UiWidgets::Label(const char* name, RectTransform* parent, const char* key, const char* text,
                                 float fontSize, Place place) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetSizeDelta(place.size);
  rt->SetAnchoredPosition(place.position);
  platform::Text* label = TextOn(rt, key, text, fontSize);
  // Has to follow TextOn, which sets the width to overflow.
  label->horizontalOverflow = platform::HorizontalWrapMode::Wrap;
  return label;
}

// Unlike Button, this places the button itself and returns the button component, not the object.
platform::Button* UiWidgets::TextButton(const char* name, RectTransform* parent, const char* key, const char* text,
                                        float fontSize, Place place, platform::Color color) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetSizeDelta(place.size);
  rt->SetAnchoredPosition(place.position);
  UiSkin::StyleButton(*rt->gameObject()->AddComponent<platform::Image>(), color);
  auto* button = rt->gameObject()->AddComponent<platform::Button>();
  rt->gameObject()->AddComponent<ButtonSound>();
  const std::string labelName = std::string(name) + "Label";
  // Only the size is passed, so the label's position keeps its default at the button's centre.
  // That Label overload wraps, which is undone here to keep the caption on one line.
  Label(labelName.c_str(), rt, key, text, fontSize, {place.size})->horizontalOverflow =
      platform::HorizontalWrapMode::Overflow;
  return button;
}

}  // namespace quorb
