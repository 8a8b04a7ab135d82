#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb::platform {

class RectTransform;

// Applies to its object and everything under it: `alpha` multiplies the alpha of every
// graphic drawn there, `interactable` = false makes every control there non-interactable, and
// `blocksRaycasts` = false lets pointer events pass through its graphics to what lies below.
// Nested groups combine (alphas multiply, flags must all be true) unless `ignoreParentGroups`.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void Awake() override;
  void OnDestroy() override;

 private:
  Handle<RectTransform> rect;
};

}  // namespace quorb::platform
