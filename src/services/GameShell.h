#pragma once
#include <string_view>

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

// Quits the app; a button on the same object calls it when clicked.
class GameShell : public platform::Component {
 public:
  void Awake() override;

  void QuitApp();
  static void Log(std::string_view msg);

 private:
  platform::Subscription clickSubscription;
};

}  // namespace quorb
