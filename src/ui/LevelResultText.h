#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace quorb {

// The level's score and stars on a level-end panel, written each time the panel shows.
class LevelResultText : public platform::Component {
 public:
  static constexpr int MAX_STARS = 3;

  platform::Handle<platform::Text> scoreText;
  platform::Handle<platform::Text> starsText;

  void OnEnable() override;

  // "★★☆" for 2 of 3.
  static std::string StarsLine(int stars);
};

}  // namespace quorb
