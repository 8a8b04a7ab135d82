/*
 * Passes a click on to SkipProvider, so the button needs no knowledge of what is skipped; without
 * a Button nothing is subscribed.
 */
#include "screens/UISkipButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/SkipProvider.h"

namespace quorb {

void UISkipButton::Awake() {
  if (auto* button = gameObject()->GetComponent<platform::Button>())
    clickSubscription = button->onClick.Subscribe(this, &UISkipButton::Skip);
}

void UISkipButton::Skip() { SkipProvider::CallSkip(); }

}  // namespace quorb
