/*
 * Rewrites the text on each enabling; an object without a text is left alone.
 */
#include "ui/UiVersionText.h"

#include "platform/app/AppInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace quorb {

void UiVersionText::OnEnable() {
  if (auto* text = gameObject()->GetComponent<platform::Text>()) text->text = "v. " + platform::AppInfo::Version();
}

}  // namespace quorb
