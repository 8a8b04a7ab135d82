#pragma once
// The one tooltip of the game: a text in the player's language shown at a place in the world,
// re-translated when the language changes while it shows. A second one removes itself.
#include <string>

#include "platform/events/Subscription.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace quorb {

class TooltipView : public platform::Component {
 public:
  // The live tooltip; nullptr while there is none.
  static inline TooltipView* instance = nullptr;

  platform::Handle<platform::Text> tooltipText;
  std::string currKey;

  void Awake() override;
  void OnDestroy() override;

  void ShowTooltip(const std::string& key);
  void HideTooltip();
  bool IsActive() const;
  void SetTooltipPosition(platform::Vec3 position);
  // The language changed: a tooltip on show is translated again.
  void UpdateText();

 private:
  platform::Subscription languageChanged;
};

}  // namespace quorb
