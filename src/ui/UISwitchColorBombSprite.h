#pragma once
// The colour bomb's button shows the bomb of the colour it would take: the level's first colour.
#include <vector>

#include "platform/scene/Component.h"
#include "ui/ColorSprite.h"

namespace quorb {

namespace platform {
class Image;
}  // namespace platform

class UISwitchColorBombSprite : public platform::Component {
 public:
  std::vector<ColorSprite> sprites;  // one for every colour that can come first
  platform::Image* targetSprite = nullptr;

  void Update() override;
};

}  // namespace quorb
