/*
 * Checks easing curves as pure functions of a fraction: their exact ends, known points inside, and
 * how an eased fraction maps onto a range.
 */
#include <gtest/gtest.h>

#include "platform/tween/Easing.h"

namespace quorb::platform {
namespace {

TEST(TweenEasingTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  // Casting the index visits each curve only while the enum values run from 0 to kEaseCount - 1
  // without gaps.
  for (int i = 0; i < kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(Easing::Name(ease));
    // Exact comparison matters at the ends, so that a finished tween lands on its target and not
    // just beside it.
    EXPECT_EQ(Easing::Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1), 1.0f);
    EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f) << "fractions are clamped";
    EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
  }
}

TEST(TweenEasingTest, KnownValuesInside) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Expected values follow from the formulas: InExpo at 0.5 is 2^-5 = 0.03125, InCirc at 0.6 is 1
  // - sqrt(1 - 0.36) = 0.2, and InBounce at 0.5 is 1 - 0.765625, the mirror of OutBounce.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InBack, 0.5f, -0.0876975f},   // dips below the start first
      {Ease::OutBack, 0.5f, 1.0876975f},   // overshoots the end
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(TweenEasingTest, EasedValueMapsOntoTheRange) {
  // OutQuad at 0.5 is 0.75, so the value is 10 + 10 * 0.75 = 17.5.
  EXPECT_FLOAT_EQ(Easing::Value(10, 20, 0.5f, Ease::OutQuad), 17.5f);
  EXPECT_FLOAT_EQ(Easing::Value(10, 20, 1, Ease::InOutExpo), 20);
}

}  // namespace
}  // namespace quorb::platform
