#include "localization/LocalazableTextMesh.h"

#include "localization/LocalizationController.h"
#include "localization/LocalizedText.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"

namespace quorb {

void LocalazableTextMesh::Awake() { textMesh = gameObject()->GetComponent<platform::TextMesh>(); }

void LocalazableTextMesh::OnEnable() {
  localizationLoaded =
      LocalizationController::onOnLocalizationLoad.Subscribe(this, &LocalazableTextMesh::UpdateLocalization);
  UpdateLocalization();
}

void LocalazableTextMesh::OnDisable() { localizationLoaded.Unsubscribe(); }

void LocalazableTextMesh::SetKey(const std::string& newKey) {
  if (newKey == key) return;
  key = newKey;
  UpdateLocalization();
}

void LocalazableTextMesh::SetFormat(const std::string& newFormat) {
  if (newFormat == format) return;
  format = newFormat;
  UpdateLocalization();
}

void LocalazableTextMesh::SetArgs(std::vector<std::string> args) {
  currArgs = std::move(args);
  UpdateLocalization();
}

void LocalazableTextMesh::UpdateLocalization() {
  if (key.empty()) return;  // an unset key leaves the text as it was built
  if (!textMesh) textMesh = gameObject()->GetComponent<platform::TextMesh>();
  platform::TextMesh* target = textMesh.Get();
  if (!target) return;
  target->SetText(LocalizedText::Compose(key, format, currArgs));
  OnContentUpdate.Raise();
}

}  // namespace quorb
