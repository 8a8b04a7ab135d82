#pragma once
#include "platform/scene/Component.h"

namespace quorb {

// Shows "v. " and the app's version in the text on its object whenever it is activated.
class UiVersionText : public platform::Component {
 public:
  void OnEnable() override;
};

}  // namespace quorb
