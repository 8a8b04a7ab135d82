#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace quorb {

// The more-lives window's title: "Get more lives" while some are left, "Out of lives!" at 0.
class MoreLifesScreenText : public platform::Component {
 public:
  platform::Handle<platform::Text> text;  // empty: the text on its own object

  void OnEnable() override;
};

}  // namespace quorb
