#pragma once
// The UI's engine system: lays out every canvas, routes pointer events to widgets and fills
// the draw list the renderer draws over the 3D scene.
//
// Pointer events (from SDL mouse and touch events, or injected by tests and tools through the
// same InjectPointer call) wait in a queue and are handled in order in the frame's input
// phase, each against the layout as it stands at that moment. An event goes to the topmost
// raycast target under the pointer (later in hierarchy order = on top; disabled, inactive and
// non-raycast graphics and those under a group that doesn't block raycasts are seen through),
// and from there up the parents to the first object with a handler for it:
//   - down: to the first IPointerDownHandler; that object also gets the up, wherever the
//     pointer is released;
//   - click: on release, when the press and the release found the same click handler;
//   - drag: to the first IDragHandler above the pressed target, for every movement once the
//     pointer has moved `pixelDragThreshold` pixels, even outside its rectangle;
//   - enter and exit: to every object from the target up, as the pointer moves in and out.
// A control that is not interactable still catches the pointer (it ignores the event), so a
// greyed-out button never passes a click to what lies behind it.
//
// The per-frame path allocates nothing once the draw list has reached its size.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/events/Event.h"
#include "platform/input/FingerSlots.h"
#include "platform/math/Mat4.h"
#include "platform/math/Vec2.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Handle.h"
#include "platform/ui/MonospaceTextMeasurer.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiDrawList.h"

union SDL_Event;

namespace quorb::platform {

class Canvas;
class Component;
class Engine;
class GameObject;
class Graphic;
class RectTransform;
class TextMeasurer;
class Transform;

enum class PointerKind : std::uint8_t {
  Down,
  Move,
  Up,
  Cancel,  // the press ends without a click (a touch the system took away)
};

class UiSystem : public EngineSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The most recently created UI system that still lives.
  static UiSystem* Current();

  // Metrics for wrapping text (the renderer's glyph atlas). Null: a monospace stand-in.
  void SetTextMeasurer(const TextMeasurer* m) { measurer = m ? m : &fallbackMeasurer; }
  const TextMeasurer& textMeasurer() const { return *measurer; }

  // [SECTION] Pointer input
  // Queues one pointer event at a screen position (pixels, origin bottom left, y up). Fingers
  // are pointer ids 0..9; the mouse buttons are PointerEventData::kMouseLeft/Right/Middle (a
  // move of any mouse id moves the whole mouse).
  void InjectPointer(PointerKind kind, Vec2 position, int pointerId = PointerEventData::kMouseLeft);
  // Raised by InjectPointer for every pointer event it queues (a recorder listens).
  Event<UiSystem, PointerKind, Vec2, int> onPointerQueued{"onPointerQueued"};
  // Mouse buttons and motion, touches and window size changes. Mouse events that SDL makes up
  // from touches (and touches made up from the mouse) are dropped, so each press counts once.
  void HandleSdlEvent(const SDL_Event& event);
  // Handles the queued pointer events now (the input phase does this every frame).
  void ProcessPointerEvents();

  // Drag distance in pixels before a press becomes a drag.
  float pixelDragThreshold = 10;

  // The topmost raycast target under a screen point, as of the last layout (objects
  // destroyed since are skipped).
  GameObject* Raycast(Vec2 screenPosition) const;
  // Whether the pointer is over a UI raycast target (so the game can ignore it).
  bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseLeft) const;
  // Whether any mouse button or finger is pressed down now.
  bool AnyPointerPressed() const;
  // The state of one pointer (null for an id out of range).
  const PointerEventData* pointer(int pointerId) const;

  // [SECTION] Layout and drawing
  // Lays out every enabled top-level canvas and refills the draw list (the render phase does
  // this every frame; tests call it after changing the window size).
  void Layout();
  const UiDrawList& drawList() const { return list; }
  // With no renderer reading the draw list, laying it out every frame is wasted: from this call
  // on, the render phase only marks the layout out of date, and the next pointer event or
  // raycast lays it out first, for hit testing only: the draw list (and the lines a text
  // wraps into) stays as it was until LayOutEveryFrame. (Group flags and tints are then as of
  // the last such layout.)
  void LayOutOnlyWhenAsked() { layoutEveryFrame = false; }
  void LayOutEveryFrame() { layoutEveryFrame = true; }
  // Lays out if the layout is out of date (only when not laid out every frame): for readers of
  // laid-out rects. The layout is a cache of the widget tree, so const callers may refresh it.
  void EnsureLaidOut() const;

  void OnInput() override;
  void OnRender() override;

 private:
  static constexpr int kMouseSlots = 3;
  static constexpr int kTouchSlots = 10;
  static constexpr int kSlots = kMouseSlots + kTouchSlots;

  struct QueuedPointer {
    PointerKind kind;
    Vec2 position;
    int pointerId;
  };
  struct Raycastable {
    Handle<Graphic> graphic;  // may be destroyed after the layout that listed it
    Mat4 world;
    Rect rect;
    // The rect's screen bounds, a little wider than its corners: a point outside them misses
    // without the exact test. Empty for a rect seen edge-on, which the exact test never hits.
    Vec2 screenMin, screenMax;
  };
  struct Group {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  // [SECTION] Layout
  // `chain` is the newest pose stamp from the canvas's top ancestor down to the node.
  void VisitChildren(const Transform& parent, const Mat4& parentWorld, const Rect* parentRect, Group group,
                     std::uint64_t chain);
  void VisitNode(const Transform& node, const Mat4& world, RectTransform* rt, const Rect& rect, Group group,
                 std::uint64_t chain);
  void Emit(Graphic& graphic, const Mat4& world, const Rect& rect, const Group& group);
  static Raycastable HitArea(Graphic& graphic, const Mat4& world, const Rect& rect);

  // [SECTION] Routing
  static int SlotOf(int pointerId);
  void Dispatch(const QueuedPointer& event);
  void MoveMouse(Vec2 position);
  void Press(int slot);
  void Release(int slot, bool allowClick);
  void ProcessDrag(int slot);
  void UpdateHover(PointerEventData& data, GameObject* target);

  template <typename Handler>
  bool Execute(GameObject* target, PointerEventData& data, void (Handler::*call)(PointerEventData&));
  template <typename Handler>
  GameObject* ExecuteHierarchy(GameObject* target, PointerEventData& data, void (Handler::*call)(PointerEventData&));
  template <typename Handler>
  GameObject* FindHandler(GameObject* target);

  // [SECTION] SDL
  Vec2 MouseToScreen(int x, int y) const;

  Engine* engine;
  UiSystem* previous = nullptr;
  MonospaceTextMeasurer fallbackMeasurer;
  const TextMeasurer* measurer = &fallbackMeasurer;

  UiDrawList list;
  std::size_t commandCount = 0;
  bool layoutEveryFrame = true;
  bool layoutOutOfDate = true;
  std::vector<Raycastable> raycastables;
  std::vector<Canvas*> canvasOrder;
  float screenHeight = 0;

  std::vector<QueuedPointer> queue, processing;
  std::array<PointerEventData, kSlots> pointers;
  std::array<bool, kSlots> pressed{};
  std::array<bool, kSlots> touchActive{};
  FingerSlots<kTouchSlots> fingerSlots;
  std::vector<Component*> scratch;
};

}  // namespace quorb::platform
