#pragma once
#include "platform/scene/Component.h"

namespace quorb {

// Opens one of the home screen's reward chests before the first frame, as a press on its button
// would (nothing when it cannot be opened; the log says so): for looking at the opening without
// a pointer, in a screenshot or a headless run.
class OpenChestOnStart : public platform::Component {
 public:
  bool levelChest = false;  // the level chest, else the star chest

  void Start() override;
};

}  // namespace quorb
