/*
 * Stays subscribed from Awake to OnDestroy, across deactivation, and rebuilds the text on each
 * OnEnable; Apply looks for the component again while its handle is empty.
 */
#include "localization/LocalazableUIText.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace quorb {

void LocalazableUIText::Awake() {
  target = gameObject()->GetComponent<platform::Text>();
  ListenForLanguageChanges();
}

void LocalazableUIText::OnEnable() { UpdateLocalization(); }

void LocalazableUIText::OnDestroy() { StopListening(); }

bool LocalazableUIText::Apply(const std::string& text) {
  if (!target) target = gameObject()->GetComponent<platform::Text>();
  platform::Text* t = target.Get();
  if (!t) return false;
  t->text = text;
  return true;
}

}  // namespace quorb
