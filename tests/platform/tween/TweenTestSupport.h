#pragma once
// A scene with one target object, an engine and its tween system, driven at 1/60 s frames.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

namespace quorb::platform::testing {

inline constexpr float kFrame = 1.0f / 60.0f;
using Trace = std::vector<std::string>;

class TweenFixture : public ::testing::Test {
 protected:
  // Written by call-backs, so declared before the engine and the tween system.
  Trace trace;
  Engine engine;
  TweenSystem tweens{engine};
  GameObject* object = nullptr;
  Transform* target = nullptr;

  void SetUp() override {
    object = GameObject::Create("target");
    target = object->transform();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  // Whole frames only, so test times land on frame boundaries.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame))); }
  auto Note(std::string what) {
    return [this, what = std::move(what)] { trace.push_back(what); };
  }
};

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace quorb::platform::testing
