/*
 * Links the group to its object's rect transform, adding one if missing; OnDestroy clears the link
 * only if it still points to this group.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace quorb::platform {

void CanvasGroup::Awake() {
  RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) rt = gameObject()->AddComponent<RectTransform>();
  rt->canvasGroup = this;
  rect = rt;
}

void CanvasGroup::OnDestroy() {
  if (RectTransform* rt = rect.Get(); rt && rt->canvasGroup == this) rt->canvasGroup = nullptr;
}

}  // namespace quorb::platform
