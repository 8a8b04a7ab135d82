/*
 * Fades a text's alpha to 1 with a tween on activation, and cuts it to 0 on deactivation so the
 * next fade starts from invisible. Both go through a small adapter that hides which kind of text
 * is present.
 */
#include "presentation/TextFader.h"

#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace quorb {

namespace {

// Reads and writes the colour of whichever text the object carries.
struct TextColor {
  platform::TextMesh* mesh;
  platform::Text* ui;
  // Needs at least one of the two pointers, so callers check first; a world text wins when both
  // exist.
  platform::Color Get() const { return mesh ? mesh->color : ui->color; }
  void Set(platform::Color c) const {
    if (mesh)
      mesh->color = c;
    else
      ui->color = c;
  }
};

TextColor TextOf(platform::GameObject& object) {
  return {object.GetComponent<platform::TextMesh>(), object.GetComponent<platform::Text>()};
}

}  // namespace

void TextFader::OnEnable() {
  const TextColor text = TextOf(*gameObject());
  if (!text.mesh && !text.ui) return;
  fade.Kill();
  // The lambdas capture the adapter by value, since the local one is gone before the tween runs.
  fade = platform::Tween::Fade([text] { return text.Get(); }, [text](platform::Color c) { text.Set(c); }, 1, duration)
             .SetEase(ease)
             .SetLink(this);
}

void TextFader::OnDisable() {
  // Killed first, so a running fade cannot raise the alpha again after it is set to 0.
  fade.Kill();
  const TextColor text = TextOf(*gameObject());
  if (!text.mesh && !text.ui) return;
  platform::Color c = text.Get();
  c.a = 0;
  text.Set(c);
}

}  // namespace quorb
