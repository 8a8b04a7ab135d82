#pragma once
#include <cstdint>
#include <string>

#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace quorb {

// The lives' timer text: while lives are missing, the time to the next one ("12:34"); while
// unlimited lives run, the time they have left ("01:45:10"); else "Full". It is rewritten only
// when the second it shows changes.
class UICooldownLifes : public platform::Component {
 public:
  platform::Handle<platform::Text> text;  // empty: the text on its own object

  // Unlimited lives are running now.
  static bool InfinityActive();
  // "mm:ss" and "hh:mm:ss" of whole seconds.
  static std::string MinutesSeconds(std::int64_t seconds);
  static std::string HoursMinutesSeconds(std::int64_t seconds);

  void Start() override;
  void Update() override;

 private:
  std::string defaultText;
  std::int64_t shown = -2;  // seconds last written; -1: the default text
  platform::Subscription languageChanged;
};

}  // namespace quorb
