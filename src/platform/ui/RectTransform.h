#pragma once
#include <cstdint>
// The placement of a UI object inside its parent's rectangle.
//
// The object's Transform stays the one truth for position, rotation and scale (so tweens that
// move a transform move UI objects too); the rect transform adds anchors, a pivot and a size
// on top of it. Its local position is the anchor reference point plus `anchoredPosition`:
//
//   anchor reference = parent rect min + lerp(anchorMin, anchorMax, pivot) * parent rect size
//   own size         = (anchorMax - anchorMin) * parent rect size + sizeDelta
//
// When the parent's rectangle or the anchors change (a window resize, say), the local position
// follows so that `anchoredPosition` is kept, as in the common engines.
#include <string>

#include "platform/math/Mat4.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiDrawList.h"

namespace quorb::platform {

class Canvas;
class CanvasGroup;
class Graphic;
class Scene;

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // A new scene object carrying a rect transform, under `parent` (top level when null; then in
  // `scene`, or the active scene).
  static RectTransform* Create(std::string name, RectTransform* parent = nullptr, Scene* scene = nullptr);

  void Awake() override;

  // [SECTION] Layout values
  Vec2 anchorMin() const { return minAnchor; }
  Vec2 anchorMax() const { return maxAnchor; }
  Vec2 pivot() const { return pivotPoint; }
  Vec2 sizeDelta() const { return deltaSize; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v) { deltaSize = v; }

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // Edges relative to the anchors: offsetMin is the lower-left corner's offset from anchorMin,
  // offsetMax the upper-right corner's offset from anchorMax.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Anchors to the parent's four corners with no margins: the object fills its parent.
  void Stretch();
  // Sets the size along one axis, keeping the anchors (the size delta takes the difference).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Moves under `parent`; with `worldPositionStays` the object keeps its place on screen,
  // otherwise it keeps its anchored position in the new parent.
  void SetParent(RectTransform* parent, bool worldPositionStays = true);

  // [SECTION] Computed geometry
  // The rectangle in its own space (lower-left corner relative to the pivot), canvas units.
  Rect rect() const;
  // Corners in screen pixels (origin bottom left, y up): lower left, upper left, upper right,
  // lower right.
  void GetWorldCorners(Vec3 corners[4]) const;
  // Bounding box of the corners in window pixels (origin top left, y down), as drawn.
  UiRect WindowRect() const;
  // The screen point (origin bottom left) in this rectangle's own space; false when the
  // rectangle is seen edge-on.
  bool ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  // Canvas-group values found by the last layout pass (1, true, true outside any group).
  float groupAlpha() const { return laidGroupAlpha; }
  bool groupInteractable() const { return laidGroupInteractable; }
  bool groupBlocksRaycasts() const { return laidGroupBlocks; }

  // Solves world * (x, y, 0) = (screen.x, screen.y, z) for x, y: the point of a flat rectangle
  // under an orthographic view straight down the z axis.
  static bool ScreenToLocal(const Mat4& world, Vec2 screenPoint, Vec2& localPoint);

 private:
  friend class UiSystem;
  friend class Canvas;
  friend class Graphic;
  friend class CanvasGroup;

  // The parent's rect transform, if the parent has one.
  RectTransform* ParentRect() const;
  // Own size given the parent's rectangle size.
  Vec2 SizeIn(Vec2 parentSize) const;
  Rect RectIn(Vec2 parentSize) const;
  Vec2 ReferenceIn(const Rect* parentRect) const;
  Vec2 ParentSize() const;
  // Brings the local position in line with the current parent rectangle (see the header).
  void Sync() const;
  // The same, given the parent's rectangle (null: the parent has none), as layout knows it.
  void SyncTo(const Transform* parent, const Rect* parentRect) const;
  Mat4 WorldMatrix() const;

  Vec2 minAnchor{0.5f, 0.5f};
  Vec2 maxAnchor{0.5f, 0.5f};
  Vec2 pivotPoint{0.5f, 0.5f};
  Vec2 deltaSize{100, 100};

  // Anchor reference point and parent at the last sync; the local position minus the
  // reference is the anchored position.
  mutable Vec2 syncedReference;
  mutable const Transform* syncedParent = nullptr;
  mutable bool syncedWithRectParent = false;
  mutable bool synced = false;

  const Canvas* rootCanvas = nullptr;  // set when this object carries a top-level canvas
  Graphic* graphic = nullptr;          // the one graphic on this object
  CanvasGroup* canvasGroup = nullptr;

  // The world matrix the last layout found, and the newest pose stamp along the transform
  // chain it was made from: while that stamp holds, so does the matrix.
  std::uint64_t laidChain = 0;
  Mat4 laidWorld;

  float laidGroupAlpha = 1;
  bool laidGroupInteractable = true;
  bool laidGroupBlocks = true;
};

}  // namespace quorb::platform
