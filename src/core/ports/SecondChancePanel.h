#pragma once

namespace quorb {

// A ball reached a track end while losing is not yet allowed: the play field asks the screens to
// offer the second chance; the offer answers by rewinding the chains or by allowing the loss.
// Neutral: nothing is offered and the chain waits, as the play field's own tests need.
class SecondChancePanel {
 public:
  virtual ~SecondChancePanel() = default;
  virtual void ShowSecondChancePanel() {}
};

}  // namespace quorb
