#pragma once
#include "platform/scene/Component.h"

namespace quorb {

// A view that can be shown and hidden; by default that is its scene object switched on and off.
class ViewController : public platform::Component {
 public:
  virtual void Show();
  virtual void Hide();
};

}  // namespace quorb
