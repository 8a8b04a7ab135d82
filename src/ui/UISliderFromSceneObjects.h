#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb {

// A row of objects (stars) of which the first n show.
class UISliderFromSceneObjects : public platform::Component {
 public:
  std::vector<platform::Handle<platform::GameObject>> _stars;

  void SetStars(int n);
};

}  // namespace quorb
