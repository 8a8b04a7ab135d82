#pragma once
// Puts the translation of `key` into the UI text on its object and refreshes it whenever the
// language changes. While the object is inactive a refresh waits for the next activation.
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb::platform {
class Text;
}

namespace quorb {

class LocalazableUIText : public platform::Component {
 public:
  std::string key;
  // Optional frame around the translation, which stands at {0} ("- {0} -").
  std::string format;
  // Fill {0}, {1}, … of the translation.
  std::vector<std::string> currArgs;
  // Raised after every refresh (a layout may follow the new text's size).
  platform::Event<> OnContentUpdate;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void SetKey(const std::string& newKey);
  void SetFormat(const std::string& newFormat);
  void SetArgs(std::vector<std::string> args);
  void UpdateLocalization();

 private:
  platform::Handle<platform::Text> text;
  platform::Subscription localizationLoaded;
};

}  // namespace quorb
