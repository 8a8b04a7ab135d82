#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Vec2.h"

namespace quorb::platform {

// A value transform on a binding or an action, written as bindings write them:
// "scaleVector2(x=10,y=10)", "scale(factor=0.5)", "invert", "invertVector2(invertX=false)",
// "normalizeVector2", "clamp(min=0,max=1)", "axisDeadzone(min=0.1)", "stickDeadzone".
struct InputProcessor {
  enum class Kind : std::uint8_t { Scale, ScaleVector2, Invert, InvertVector2, NormalizeVector2, Clamp, AxisDeadzone, StickDeadzone };
  Kind kind = Kind::Scale;
  float a = 1, b = 1;  // factor / x,y / min,max, by kind
  bool flipX = true, flipY = true;

  Vec2 Apply(Vec2 v) const;

  // Appends every processor of a comma-separated list; an unknown one is skipped with a
  // warning. Returns false if anything was skipped.
  static bool ParseList(std::string_view text, std::vector<InputProcessor>& out);
};

}  // namespace quorb::platform
