#pragma once
#include "platform/scene/Component.h"

namespace quorb {

// Shrinks a bottom-anchored widget, evenly, when its parent is too short to hold it under a line
// `ceiling` canvas units from the parent's centre (negative: below it), so that it never covers
// what stands above that line; never below MIN_SCALE, never above 1. Its rect transform is on
// the same object, pivot at its bottom edge.
class UiFitBelow : public platform::Component {
 public:
  static constexpr float MIN_SCALE = 0.6f;

  float ceiling = 0;

  void Update() override;

 private:
  float laidParentHeight = -1;
};

}  // namespace quorb
