#pragma once
// Puts the translation of `key` into the 3-D text mesh on its object. It follows language
// changes while active and catches up when activated; unlike the UI twin it also applies a new
// key, frame or arguments while inactive, so a hidden label is right the moment it shows.
#include <string>
#include <vector>

#include "localization/LocalazableText.h"
#include "platform/log/Format.h"
#include "platform/scene/Handle.h"

namespace quorb::platform {
class TextMesh;
}

namespace quorb {

class LocalazableTextMesh : public LocalazableText {
 public:
  bool bBold = false;  // kept for the scene data; the mesh's font has one weight

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  using LocalazableText::SetArgs;
  // Any values: numbers, texts, enumerations, each written as "{0}" would write it.
  template <typename... Values>
  void SetArgs(const Values&... values) {
    SetArgs(std::vector<std::string>{platform::Format("{0}", values)...});
  }

 protected:
  bool Apply(const std::string& text) override;
  bool RefreshesWhileInactive() const override { return true; }

 private:
  platform::Handle<platform::TextMesh> target;
};

}  // namespace quorb
