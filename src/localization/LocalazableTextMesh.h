#pragma once
// Puts the translation of `key` into the 3-D text mesh on its object. It follows language
// changes while active and catches up when activated; unlike the UI twin it also refreshes
// while inactive, so a hidden label is right the moment it shows.
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/log/Format.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb::platform {
class TextMesh;
}

namespace quorb {

class LocalazableTextMesh : public platform::Component {
 public:
  std::string key;
  // Optional frame around the translation, which stands at {0}.
  std::string format;
  // Fill {0}, {1}, … of the translation.
  std::vector<std::string> currArgs;
  platform::Event<> OnContentUpdate;
  bool bBold = false;  // kept for the scene data; the mesh's font has one weight

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetKey(const std::string& newKey);
  void SetFormat(const std::string& newFormat);
  void SetArgs(std::vector<std::string> args);
  // Any values: numbers, texts, enumerations, each written as "{0}" would write it.
  template <typename... Values>
  void SetArgs(const Values&... values) {
    SetArgs(std::vector<std::string>{platform::Format("{0}", values)...});
  }
  void UpdateLocalization();

 private:
  platform::Handle<platform::TextMesh> textMesh;
  platform::Subscription localizationLoaded;
};

}  // namespace quorb
