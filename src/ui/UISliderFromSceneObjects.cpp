/*
 * Shows stars by index: n = 2 lights 0 and 1, zero none.
 */
#include "ui/UISliderFromSceneObjects.h"

namespace quorb {

void UISliderFromSceneObjects::SetStars(int n) {
  for (std::size_t i = 0; i < _stars.size(); ++i)
    if (platform::GameObject* star = _stars[i].Get()) star->SetActive(static_cast<int>(i) < n);
}

}  // namespace quorb
