#pragma once
// Fades a renderer's colour property between its shown colour and a clear one. It starts clear.
#include <string>

#include "core/ports/Fader.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/TweenHandle.h"

namespace quorb {

namespace platform {
class Renderer;
}  // namespace platform

class FadeColor : public platform::Component, public Fader {
 public:
  // [SECTION] Editor-set values
  platform::Handle<platform::Renderer> rend;
  float fadeTime = 0.5f;  // seconds
  std::string colorParamName = "_Color";
  platform::Color originalColor = platform::Color::White();
  platform::Color clearColor{1, 1, 1, 0};

  bool visible() const { return _visible; }
  // Where the last call sent it (a fade may still be on its way).
  bool visibleFuture() const { return _visibleFuture; }

  void ShowIn() override;
  void FadeOut() override;

  void Awake() override;

 private:
  void FadeTo(platform::Color target);

  int colorParam = 0;
  bool _visible = false;
  bool _visibleFuture = false;
  platform::TweenHandle tweener;
};

}  // namespace quorb
