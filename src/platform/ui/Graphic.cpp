/*
 * Links a graphic to its object's rect transform, adding one if missing; OnDestroy clears the link
 * only if it still points to this graphic, sparing a successor.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace quorb::platform {

void Graphic::Awake() {
  RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) rt = gameObject()->AddComponent<RectTransform>();
  rt->graphic = this;
  rect = rt;
}

void Graphic::OnDestroy() {
  if (RectTransform* rt = rect.Get(); rt && rt->graphic == this) rt->graphic = nullptr;
}

RectTransform* Graphic::rectTransform() const { return rect.Get(); }

}  // namespace quorb::platform
