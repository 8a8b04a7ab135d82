/*
 * Tweens one colour property of a renderer's material between two colours, starting a fade just
 * when the wanted state differs from the current one.
 */
#include "presentation/FadeColor.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

namespace quorb {

void FadeColor::Awake() {
  colorParam = platform::Material::PropertyToID(colorParamName);
  if (platform::Renderer* r = rend.Get()) r->material()->SetColor(colorParam, clearColor);
  _visible = false;
}

void FadeColor::ShowIn() {
  _visibleFuture = true;
  if (!_visible) FadeTo(originalColor);
  _visible = true;
}

void FadeColor::FadeOut() {
  _visibleFuture = false;
  if (_visible) FadeTo(clearColor);
  _visible = false;
}

void FadeColor::FadeTo(platform::Color target) {
  platform::Renderer* r = rend.Get();
  if (!r) return;
  // Both directions write the same property, so a running fade is stopped first; the new one
  // starts from the colour reached so far.
  tweener.Kill();
  platform::Material* m = r->material();
  const int id = colorParam;
  tweener = platform::Tween::To([m, id] { return m->GetColor(id); }, [m, id](platform::Color c) { m->SetColor(id, c); },
                                target, fadeTime)
                .SetLink(this);
}

}  // namespace quorb
