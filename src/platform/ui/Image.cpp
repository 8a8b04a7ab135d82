/*
 * Describes the image as a rectangle command and always returns true, even when the fill amount is
 * 0.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"

namespace quorb::platform {

bool Image::FillCommand(UiDrawCommand& command, const Rect&, float, const TextMeasurer&) {
  command.kind = UiDrawCommand::Kind::Rect;
  command.sprite.assign(sprite);  // reuses the slot's buffer from earlier frames
  command.uv = uvRect;
  command.fillAmount = Mathf::Clamp01(fillAmount);
  command.fillMethod = fillMethod;
  command.fillOrigin = fillOrigin;
  command.fillClockwise = fillClockwise;
  // Lines left in a reused command would otherwise stay beside the rectangle.
  command.lines.clear();
  return true;
}

}  // namespace quorb::platform
