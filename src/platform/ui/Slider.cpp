/*
 * Maps a value between two limits to anchor positions, and pointer positions back to a value. A
 * press or drag runs through UpdateDrag and SetNormalizedValue to Set, which clamps, stores,
 * updates the visuals and raises the event last. The fill and handle are placed by their anchors.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace quorb::platform {
namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

float Slider::normalizedValue() const {
  // Equal limits leave no range to divide by, so the position is 0.
  if (Mathf::Approximately(lowest, highest)) return 0;
  return Mathf::InverseLerp(lowest, highest, current);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(lowest, highest, Mathf::Clamp01(t))); }

void Slider::SetMinValue(float v) {
  lowest = v;
  Set(current, true);
  // Needed even when Set returns early: 5 in 0 to 10 sits at 0.5, but at 0.25 once the maximum is
  // 20.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  highest = v;
  Set(current, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  whole = v;
  Set(current, true);
  UpdateVisuals();
}

void Slider::SetDirection(SliderDirection d) {
  dir = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rt) {
  fill = rt;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
  handle = rt;
  UpdateVisuals();
}

void Slider::Awake() {
  Selectable::Awake();
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // Ordering the limits here lets the minimum be set above the maximum.
  const float lo = std::fmin(lowest, highest), hi = std::fmax(lowest, highest);
  v = Mathf::Clamp(v, lo, hi);
  return whole ? std::round(v) : v;
}

void Slider::Set(float v, bool sendCallback) {
  const float next = Clamp(v);
  if (next == current) return;
  current = next;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Raise(current);
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float t = normalizedValue();
  if (RectTransform* f = fill.Get()) {
    // With t at 0.3 the fill spans 0 to 0.3 along the axis, or 0.7 to 1 when reversed; across it
    // the anchors stay at 0 and 1.
    Vec2 lo{0, 0}, hi{1, 1};
    if (reversed())
      At(lo, a) = 1 - t;
    else
      At(hi, a) = t;
    f->SetAnchors(lo, hi);
  }
  if (RectTransform* h = handle.Get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    At(lo, a) = At(hi, a) = reversed() ? 1 - t : t;
    h->SetAnchors(lo, hi);
  }
}

RectTransform* Slider::ClickRect() const {
  // The pointer is measured in the parent, because the handle and fill themselves move with the
  // value.
  const RectTransform* inner = handle.Get() ? handle.Get() : fill.Get();
  if (!inner) return nullptr;
  const Transform* p = inner->transform()->parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = ClickRect();
  if (!area) return;
  Vec2 local;
  if (!area->ScreenPointToLocalPoint(eventData.position, local)) return;
  const Rect r = area->rect();
  const int a = axis();
  const float extent = At(r.size(), a);
  if (extent <= 0) return;
  // With a left edge at -100, a width of 200 and the pointer at 50, t is 150 / 200 = 0.75; a grab
  // offset of 10 makes it 0.7.
  const float t = Mathf::Clamp01((At(local, a) - At(dragOffset, a) - At(r.min(), a)) / extent);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // A refused press doesn't reach the base class either, so the pressed state stays unset.
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  // Reset first, so a press on the track doesn't reuse the offset of an earlier handle grab.
  dragOffset = {0, 0};
  RectTransform* h = handle.Get();
  Vec2 onHandle;
  if (h && h->ContainsScreenPoint(eventData.position) && h->ScreenPointToLocalPoint(eventData.position, onHandle))
    dragOffset = onHandle;  // grabbing the handle off-centre must not make it jump
  else
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
  if (MayDrag(eventData)) UpdateDrag(eventData);
}

RectTransform* Slider::fillRect() const { return fill.Get(); }
RectTransform* Slider::handleRect() const { return handle.Get(); }

}  // namespace quorb::platform
