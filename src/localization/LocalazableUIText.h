#pragma once
// Puts the translation of `key` into the UI text on its object and refreshes it whenever the
// language changes. While the object is inactive a refresh waits for the next activation.
#include <string>

#include "localization/LocalazableText.h"
#include "platform/scene/Handle.h"

namespace quorb::platform {
class Text;
}

namespace quorb {

class LocalazableUIText : public LocalazableText {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  bool Apply(const std::string& text) override;
  bool RefreshesWhileInactive() const override { return false; }

 private:
  platform::Handle<platform::Text> target;
};

}  // namespace quorb
