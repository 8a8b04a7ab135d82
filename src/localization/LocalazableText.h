#pragma once
// What the two localised text components share: a key, an optional frame, arguments, and the
// refresh that turns them into the text of their target.
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace quorb {

class LocalazableText : public platform::Component {
 public:
  std::string key;
  // Optional frame around the translation, which stands at {0} ("- {0} -").
  std::string format;
  // Fill {0}, {1}, … of the translation.
  std::vector<std::string> currArgs;
  // Raised after every refresh (a layout may follow the new text's size).
  platform::Event<LocalazableText> OnContentUpdate{"OnContentUpdate"};

  void SetKey(const std::string& newKey);
  void SetFormat(const std::string& newFormat);
  // The text is rebuilt from the key, so new arguments replace the old ones.
  void SetArgs(std::vector<std::string> args);
  void UpdateLocalization();

 protected:
  // Puts the text into the target; false when there is none.
  virtual bool Apply(const std::string& text) = 0;
  // The UI twin waits for its next activation instead.
  virtual bool RefreshesWhileInactive() const = 0;

  void ListenForLanguageChanges();
  void StopListening() { localizationLoaded.Unsubscribe(); }

 private:
  platform::Subscription localizationLoaded;
};

}  // namespace quorb
