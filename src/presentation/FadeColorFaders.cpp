/*
 * Adds a colour fader to an object, with a clear colour that differs from the shown one in alpha
 * alone: 1, 0.5, 0 stays 1, 0.5, 0 at alpha 0.
 */
#include "presentation/FadeColorFaders.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/FadeColor.h"

namespace quorb {

Fader* FadeColorFaders::AddColorFader(platform::GameObject& object, platform::Renderer& renderer,
                                      platform::Color shown, float fadeTime) {
  auto* fade = object.AddComponent<FadeColor>();
  fade->rend = &renderer;
  fade->fadeTime = fadeTime;
  fade->originalColor = shown;
  fade->clearColor = platform::Color{shown.r, shown.g, shown.b, 0};
  return fade;
}

}  // namespace quorb
