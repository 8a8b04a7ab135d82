#include "ui/UiFitBelow.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace quorb {

void UiFitBelow::Update() {
  auto* rt = gameObject()->GetComponent<platform::RectTransform>();
  auto* parent = rt && transform()->parent() ? transform()->parent()->gameObject()->GetComponent<platform::RectTransform>()
                                             : nullptr;
  if (!parent) return;
  const float height = parent->rect().height;
  if (height == laidParentHeight) return;
  laidParentHeight = height;
  // From the parent's bottom edge up to the line, less the widget's own gap to that edge.
  const float room = height / 2 + ceiling - rt->anchoredPosition().y;
  const float needed = rt->sizeDelta().y;
  const float scale = needed > 0 ? std::clamp(room / needed, MIN_SCALE, 1.0f) : 1.0f;
  transform()->SetLocalScale({scale, scale, 1});
}

}  // namespace quorb
