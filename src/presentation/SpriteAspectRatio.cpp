/*
 * On activation, sets the x scale from the y scale and the screen's proportions; a later change of
 * screen size has no effect until the next activation.
 */
#include "presentation/SpriteAspectRatio.h"

#include "platform/math/Mathf.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Screen.h"

namespace quorb {

void SpriteAspectRatio::OnEnable() {
  const int height = platform::Screen::height();
  if (height <= 0) return;
  platform::Vec3 scale = transform()->localScale();
  // With a y scale of 1, 1920×1080 gives about 1.78, while 1080×1920 gives 0.56 and is raised to
  // 1.
  scale.x = platform::Mathf::Clamp(
      scale.y * static_cast<float>(platform::Screen::width()) / static_cast<float>(height), MIN_X_SCALE, MAX_X_SCALE);
  transform()->SetLocalScale(scale);
}

}  // namespace quorb
