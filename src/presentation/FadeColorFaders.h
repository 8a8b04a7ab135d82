#pragma once
#include "core/ports/EffectFaders.h"

namespace quorb {

// The play field's faders are colour faders (FadeColor).
class FadeColorFaders : public EffectFaders {
 public:
  Fader* AddColorFader(platform::GameObject& object, platform::Renderer& renderer, platform::Color shown,
                       float fadeTime) override;
};

}  // namespace quorb
