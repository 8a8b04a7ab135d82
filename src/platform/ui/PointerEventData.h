#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace quorb::platform {

enum class PointerButton : std::uint8_t { Left, Right, Middle };

// What one pointer (a mouse button or a finger) is doing, handed to every pointer handler.
// Positions are screen pixels with the origin at the bottom left and y growing upwards, the
// convention game code and the camera's screen-point rays use.
struct PointerEventData {
  Vec2 position;
  Vec2 delta;          // movement since the previous event of this pointer
  Vec2 pressPosition;  // where the current press began
  // Fingers count from 0; the mouse buttons are kMouseLeft, kMouseRight and kMouseMiddle.
  int pointerId = kMouseLeft;
  PointerButton button = PointerButton::Left;

  // A drag has begun (the pointer moved past the drag threshold while pressed).
  bool dragging = false;
  // A potential-drag handler may clear this to start dragging at the first movement.
  bool useDragThreshold = true;
  // Cleared when the press turned into a drag of another object, so no click follows.
  bool eligibleForClick = false;

  Handle<GameObject> pointerCurrentRaycast;  // topmost raycast target under the pointer
  Handle<GameObject> pointerEnter;           // deepest object the pointer is inside
  Handle<GameObject> pointerPress;           // object that took the press
  Handle<GameObject> rawPointerPress;        // raycast target that was hit by the press
  Handle<GameObject> pointerDrag;            // object that receives the drag
  std::vector<Handle<GameObject>> hovered;   // every object entered, deepest first

  static constexpr int kMouseLeft = -1;
  static constexpr int kMouseRight = -2;
  static constexpr int kMouseMiddle = -3;
};

}  // namespace quorb::platform
