#pragma once
#include "platform/math/Color.h"

namespace quorb {

namespace platform {
class GameObject;
class Renderer;
}  // namespace platform

class Fader;

// The play field's templates take their faders from the effects layer. Neutral: no fader, and
// the object keeps the look it was built with.
class EffectFaders {
 public:
  virtual ~EffectFaders() = default;
  // Adds to `object` (a template root being built) a fader that moves the colour of
  // `renderer`'s own material between `shown` and `shown` made clear, over `fadeTime` seconds;
  // it starts clear.
  virtual Fader* AddColorFader(platform::GameObject& /*object*/, platform::Renderer& /*renderer*/,
                               platform::Color /*shown*/, float /*fadeTime*/) {
    return nullptr;
  }
};

}  // namespace quorb
