/*
 * Composes a text from key, format and arguments and applies it again when one of them or the
 * language changes. The setters store their value first, then go through UpdateLocalization().
 */
#include "localization/LocalazableText.h"

#include "localization/LocalizationController.h"
#include "localization/LocalizedText.h"

namespace quorb {

void LocalazableText::SetKey(const std::string& newKey) {
  if (newKey == key) return;
  key = newKey;
  UpdateLocalization();
}

void LocalazableText::SetFormat(const std::string& newFormat) {
  if (newFormat == format) return;
  format = newFormat;
  UpdateLocalization();
}

// Refreshes without comparing, unlike the other setters.
void LocalazableText::SetArgs(std::vector<std::string> args) {
  currArgs = std::move(args);
  UpdateLocalization();
}

void LocalazableText::UpdateLocalization() {
  // An unset key leaves the text as it was built.
  if (key.empty() || (!RefreshesWhileInactive() && !isActiveAndEnabled())) return;
  // Listeners hear of an update only if Apply() returns true.
  if (Apply(LocalizedText::Compose(key, format, currArgs))) OnContentUpdate.Raise();
}

void LocalazableText::ListenForLanguageChanges() {
  localizationLoaded =
      LocalizationController::onOnLocalizationLoad.Subscribe(this, &LocalazableText::UpdateLocalization);
}

}  // namespace quorb
