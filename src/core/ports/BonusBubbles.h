#pragma once

namespace quorb {

// A won level's heads wait before they burst while the HUD's bonus bubbles still fly to be paid
// out. Neutral: no bubbles, no wait.
class BonusBubbles {
 public:
  virtual ~BonusBubbles() = default;
  virtual bool NeedDelayForBonusBubbleAnimation() const { return false; }
};

}  // namespace quorb
