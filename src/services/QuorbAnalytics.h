#pragma once
#include "platform/scene/Component.h"

namespace quorb {

// Gives the analytics service the app's version as its build version, on its first frame.
class QuorbAnalytics : public platform::Component {
 public:
  void Start() override;
};

}  // namespace quorb
