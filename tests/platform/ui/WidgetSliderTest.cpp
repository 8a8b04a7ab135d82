/*
 * Moves a slider by pointer and by code, and checks its value, its notifications and the anchors
 * of its fill and handle. The fixture builds the parts by hand, hands fill and handle to the
 * slider and records onValueChanged in `values`. Track turns a share of the track into a screen
 * point, so a press at share t should give the value t on the default range. Tests that look at
 * where the handle is on screen need a Layout after the value changes.
 */
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/Slider.h"

namespace quorb::platform::uitest {
namespace {

// A slider 400 units wide (200 pixels): a background, a fill area with a fill, and a handle
// area inset by half the handle's width so the handle's centre spans the track.
class WidgetSliderTest : public UiTest {
 protected:
  WidgetSliderTest() {
    // 440 wide, less 20 at each end for the areas below, leaves the 400-unit track from x -200 to
    // 200 that Track assumes.
    Image* back = ImageBox("slider", nullptr, {0, 0}, {440, 40});
    slider = back->gameObject()->AddComponent<Slider>();
    RectTransform* fillArea = Box("fill area", back->rectTransform(), {}, {});
    fillArea->Stretch();
    fillArea->SetOffsetMin({20, 0});
    fillArea->SetOffsetMax({-20, 0});
    fill = Box("fill", fillArea, {}, {});
    fill->gameObject()->AddComponent<Image>();
    // No size of its own: the fill spans just what the slider sets through its anchors.
    fill->SetSizeDelta({0, 0});
    RectTransform* handleArea = Box("handle area", back->rectTransform(), {}, {});
    handleArea->Stretch();
    handleArea->SetOffsetMin({20, 0});
    handleArea->SetOffsetMax({-20, 0});
    handle = Box("handle", handleArea, {}, {});
    // Twice the 20-unit inset, so at either end of the track the handle reaches exactly to the
    // background's edge.
    handle->SetSizeDelta({40, 0});
    handle->gameObject()->AddComponent<Image>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    s = slider->onValueChanged.Subscribe([this](float v) { values.push_back(v); });
  }
  // Screen point at a share of the track (0 = left end, 1 = right end).
  static Vec2 Track(float t) { return At(-200 + 400 * t, 0); }

  Slider* slider;
  RectTransform* fill;
  RectTransform* handle;
  std::vector<float> values;
  Subscription s;
};

TEST_F(WidgetSliderTest, PressJumpsAndDragFollowsEvenPastTheEnds) {
  Pointer(PointerKind::Down, Track(0.25f));
  Frame();
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  // The fill ends and the handle sits at the value's share of the track, both expressed as
  // anchors.
  EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-4f);
  EXPECT_NEAR(handle->anchorMin().x, 0.25f, 1e-4f);
  ui.Layout();
  EXPECT_NEAR(CentreOf(handle).x, Track(0.25f).x, 1e-3f) << "the handle sits under the pointer";

  Pointer(PointerKind::Move, Track(0.26f));  // one pixel: drags start at once on a slider
  Pointer(PointerKind::Move, Track(0.75f) + Vec2{0, 300});
  Pointer(PointerKind::Move, Track(1.5f));
  Pointer(PointerKind::Up, Track(1.5f));
  Frame();
  // One value from the press and one from each move; the release at the same point adds none.
  // Share 1.5 is clamped to 1.
  ASSERT_EQ(values.size(), 4u);
  EXPECT_NEAR(values[1], 0.26f, 1e-4f);
  EXPECT_NEAR(values[2], 0.75f, 1e-4f) << "off the track vertically, still dragging";
  EXPECT_FLOAT_EQ(values[3], 1.0f);
}

TEST_F(WidgetSliderTest, GrabbingTheHandleOffCentreKeepsTheValue) {
  slider->SetValue(0.5f);
  // Brings the handle to its new place on screen first, since the press below has to land on it.
  ui.Layout();
  // The handle is 20 pixels wide, so 8 pixels off centre is still on it. Without keeping that
  // offset the press would jump by 8/200, to 0.54, and the move would end at 0.64 instead of 0.6.
  Pointer(PointerKind::Down, Track(0.5f) + Vec2{8, 0});
  Pointer(PointerKind::Move, Track(0.6f) + Vec2{8, 0});
  Frame();
  EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
}

TEST_F(WidgetSliderTest, RangeWholeNumbersAndClamping) {
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  // 0.33 of the range 0..10 is 3.3, rounded to 3.
  Pointer(PointerKind::Down, Track(0.33f));
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 3);
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  slider->SetValueWithoutNotify(-5);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  // Setting the limits and whole numbers left the value at 0 and reported nothing; 42 is reported
  // as the clamped 10, and the silent -5 not at all.
  EXPECT_EQ(values, (std::vector<float>{3, 10}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);

  slider->SetInteractable(false);
  // The pointer from the earlier press is still down when the slider is disabled, so both this
  // release and the new press must leave the value alone.
  Pointer(PointerKind::Up, Track(0.33f));
  Pointer(PointerKind::Down, Track(0.9f));
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0) << "a non-interactable slider does not move";
}

TEST_F(WidgetSliderTest, VerticalReversedSlider) {
  slider->SetDirection(SliderDirection::TopToBottom);
  slider->SetValue(0.25f);
  // The value counts from the top, where the anchor is 1, so 0.25 puts the handle at 1 - 0.25 =
  // 0.75 and the fill covers 0.75..1.
  EXPECT_NEAR(fill->anchorMin().y, 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(fill->anchorMax().y, 1.0f);
  EXPECT_NEAR(handle->anchorMin().y, 0.75f, 1e-4f);
}

}  // namespace
}  // namespace quorb::platform::uitest
