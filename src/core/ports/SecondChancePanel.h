#pragma once

namespace quorb {

// A ball reached a track end while losing is not yet allowed: the play field asks the screens to
// offer the second chance. Neutral: nothing is offered and the chain waits, as the play field's
// own tests need; the screens' manager declines on the player's behalf when it has no panel.
class SecondChancePanel {
 public:
  virtual ~SecondChancePanel() = default;
  virtual void ShowSecondChancePanel() {}
};

}  // namespace quorb
