#include "localization/LocalazableUIText.h"

#include "localization/LocalizationController.h"
#include "localization/LocalizedText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace quorb {

void LocalazableUIText::Awake() {
  text = gameObject()->GetComponent<platform::Text>();
  localizationLoaded =
      LocalizationController::onOnLocalizationLoad.Subscribe(this, &LocalazableUIText::UpdateLocalization);
}

void LocalazableUIText::OnEnable() { UpdateLocalization(); }

void LocalazableUIText::OnDestroy() { localizationLoaded.Unsubscribe(); }

void LocalazableUIText::SetKey(const std::string& newKey) {
  if (newKey == key) return;
  key = newKey;
  UpdateLocalization();
}

void LocalazableUIText::SetFormat(const std::string& newFormat) {
  if (newFormat == format) return;
  format = newFormat;
  UpdateLocalization();
}

void LocalazableUIText::SetArgs(std::vector<std::string> args) {
  currArgs = std::move(args);
  UpdateLocalization();
}

void LocalazableUIText::UpdateLocalization() {
  // Activation applies what changed meanwhile; an unset key leaves the text as it was built.
  if (!isActiveAndEnabled() || key.empty()) return;
  if (!text) text = gameObject()->GetComponent<platform::Text>();
  platform::Text* target = text.Get();
  if (!target) return;
  target->text = LocalizedText::Compose(key, format, currArgs);
  OnContentUpdate.Raise();
}

}  // namespace quorb
