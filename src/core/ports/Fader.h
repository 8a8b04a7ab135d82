#pragma once

namespace quorb {

// Fades a scene object's look in and out, such as the danger tube along a track near its end.
// Asking again for the way it is already heading changes nothing.
class Fader {
 public:
  virtual ~Fader() = default;
  virtual void ShowIn() = 0;
  virtual void FadeOut() = 0;
};

}  // namespace quorb
