#include "ui/UiWidgets.h"

#include <string>

#include "localization/LocalazableUIText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace quorb {

using platform::RectTransform;

RectTransform* UiWidgets::Panel(const char* name, RectTransform* parent, platform::Color color) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->Stretch();
  rt->gameObject()->AddComponent<platform::Image>()->color = color;
  return rt;
}

platform::Text* UiWidgets::Label(const char* name, RectTransform* parent, const char* key, const char* text,
                                 float fontSize, Place place) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetSizeDelta(place.size);
  rt->SetAnchoredPosition(place.position);
  auto* label = rt->gameObject()->AddComponent<platform::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = platform::TextAlign::MiddleCenter;
  label->color = LABEL_COLOR;
  if (key && *key) rt->gameObject()->AddComponent<LocalazableUIText>()->key = key;
  return label;
}

platform::Button* UiWidgets::TextButton(const char* name, RectTransform* parent, const char* key, const char* text,
                                        float fontSize, Place place, platform::Color color) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetSizeDelta(place.size);
  rt->SetAnchoredPosition(place.position);
  rt->gameObject()->AddComponent<platform::Image>()->color = color;
  auto* button = rt->gameObject()->AddComponent<platform::Button>();
  const std::string labelName = std::string(name) + "Label";
  platform::Text* label = Label(labelName.c_str(), rt, key, text, fontSize, {place.size});
  label->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
  return button;
}

}  // namespace quorb
