#pragma once
// The root of a UI tree: a screen-space overlay laid out against a reference resolution.
//
// The canvas covers the whole window. Its scale factor comes from the window size and the
// reference resolution like the common engines' canvas scaler in "scale with screen size"
// mode; the default blends the width and height ratios half and half (in log space), so a
// 1080x1920 layout scales by 0.5 in a 540x960 window and by 1 in a 1920x1080 one.
//
// Its object's transform is set to the window's centre, in screen pixels with y up, scaled by
// the scale factor: world positions of UI objects are screen pixels. Keep canvases at the top
// level of the scene. Draw order is hierarchy order; canvases draw by `sortingOrder`.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace quorb::platform {

class RectTransform;
class Scene;

enum class ScreenMatchMode : std::uint8_t {
  MatchWidthOrHeight,  // blend of the width and height ratios by `matchWidthOrHeight`
  Expand,              // the whole reference area fits in the window (smaller ratio)
  Shrink,              // the reference area covers the window (larger ratio)
};

class Canvas : public Component {
 public:
  // A new top-level object with a rect transform and a canvas.
  static Canvas* Create(std::string name, Scene* scene = nullptr);

  Vec2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;  // 0 = follow the width, 1 = follow the height
  int sortingOrder = 0;

  // Window pixels per canvas unit at the current window size.
  float scaleFactor() const;
  // The canvas's extent in canvas units (the window size divided by the scale factor).
  Vec2 size() const;
  // False for a canvas inside another canvas, which lays out as a plain rectangle.
  bool isRootCanvas() const;
  RectTransform* rectTransform() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Places its object on the window's centre with the current scale factor.
  void ApplyScreen();

  // Enabled canvases in the order they were enabled.
  static const std::vector<Canvas*>& enabledCanvases();

 private:
  Handle<RectTransform> rect;
};

}  // namespace quorb::platform
