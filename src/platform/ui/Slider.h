#pragma once
#include <cstdint>

#include "platform/events/Event.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Handle.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/Selectable.h"

namespace quorb::platform {

class RectTransform;

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between `minValue` and `maxValue` (rounded when `wholeNumbers`), shown by stretching
// `fillRect` from the start to the value and placing `handleRect` at it (both set through
// their anchors). A press on the track jumps to the pointer, a press on the handle keeps its
// offset, and dragging follows the pointer along the handle's (else the fill's) parent.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  Event<Slider, float> onValueChanged{"onValueChanged"};

  float value() const { return current; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  float minValue() const { return lowest; }
  float maxValue() const { return highest; }
  bool wholeNumbers() const { return whole; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool v);
  SliderDirection direction() const { return dir; }
  void SetDirection(SliderDirection d);

  RectTransform* fillRect() const;
  RectTransform* handleRect() const;
  void SetFillRect(RectTransform* rt);
  void SetHandleRect(RectTransform* rt);

  void Awake() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  void Set(float v, bool sendCallback);
  float Clamp(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool MayDrag(const PointerEventData& eventData) const;
  RectTransform* ClickRect() const;
  int axis() const { return dir == SliderDirection::LeftToRight || dir == SliderDirection::RightToLeft ? 0 : 1; }
  bool reversed() const { return dir == SliderDirection::RightToLeft || dir == SliderDirection::TopToBottom; }

  float lowest = 0, highest = 1, current = 0;
  bool whole = false;
  SliderDirection dir = SliderDirection::LeftToRight;
  Handle<RectTransform> fill, handle;
  Vec2 dragOffset;
};

}  // namespace quorb::platform
