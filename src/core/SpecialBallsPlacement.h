#pragma once
// What a level template says about a special-ball controller it places: the runs it makes,
// when the template sets them. It stands on the controller's parent object, so the controller
// finds it when it is created.
#include <optional>

#include "platform/scene/Component.h"

namespace quorb {

class SpecialBallsPlacement : public platform::Component {
 public:
  std::optional<int> parts;
  std::optional<int> totalCount;
};

}  // namespace quorb
