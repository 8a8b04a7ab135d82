#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace quorb::platform {

// A plain or textured rectangle. `sprite` names a texture file under assets/ (empty: plain
// colour); `fillAmount` 0..1 shows that share of it, for progress bars and cooldown fills: cut
// from `fillOrigin` across (horizontal, vertical) or swept about the centre (radial).
class Image : public Graphic {
 public:
  std::string sprite;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  UiRect uvRect{0, 0, 1, 1};

  bool FillCommand(UiDrawCommand& command, const Rect& localRect, float pixelScale,
                   const TextMeasurer& measurer) override;
};

}  // namespace quorb::platform
