/*
 * Subscribes in OnEnable and unsubscribes in OnDisable, so each activation refreshes at once to
 * catch up on missed changes; Apply looks for the mesh again while its handle is empty.
 */
#include "localization/LocalazableTextMesh.h"

#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"

namespace quorb {

void LocalazableTextMesh::Awake() { target = gameObject()->GetComponent<platform::TextMesh>(); }

void LocalazableTextMesh::OnEnable() {
  ListenForLanguageChanges();
  UpdateLocalization();
}

void LocalazableTextMesh::OnDisable() { StopListening(); }

bool LocalazableTextMesh::Apply(const std::string& text) {
  if (!target) target = gameObject()->GetComponent<platform::TextMesh>();
  platform::TextMesh* t = target.Get();
  if (!t) return false;
  t->SetText(text);
  return true;
}

}  // namespace quorb
