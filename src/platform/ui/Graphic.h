#pragma once
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiDrawList.h"

namespace quorb::platform {

class RectTransform;
class TextMeasurer;

// Something the UI draws in its rect transform's rectangle (an image or a text). One graphic
// per object. Disabled graphics are neither drawn nor hit by pointers.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether pointer events stop here; when false the pointer sees through it.
  bool raycastTarget = true;

  // Set by controls, kept apart from `color` so game code and transitions don't fight:
  // a selectable's colour tint, and the show/hide alpha of a toggle's checkmark.
  Color tint = Color::White();
  float fadeAlpha = 1;

  RectTransform* rectTransform() const;

  void Awake() override;
  void OnDestroy() override;

  // Fills the kind-specific parts of a draw command whose geometry and colour are already
  // set. `pixelScale` is window pixels per local unit. Returns false to draw nothing.
  virtual bool FillCommand(UiDrawCommand& command, const Rect& localRect, float pixelScale,
                           const TextMeasurer& measurer) = 0;

 private:
  Handle<RectTransform> rect;
};

}  // namespace quorb::platform
