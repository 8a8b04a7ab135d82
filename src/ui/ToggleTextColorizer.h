#pragma once
// Colours a toggle's texts by its state: disabled when it takes no presses, selected when on,
// normal otherwise; on every change and whenever it is activated.
#include <vector>

#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace quorb {

class ToggleTextColorizer : public platform::Component {
 public:
  platform::Handle<platform::Toggle> toggle;  // its own object's when unset
  std::vector<platform::Handle<platform::Text>> _targetTexts;
  platform::Color _normalColor{0.8f, 0.8f, 0.85f, 1};
  platform::Color _selectedColor = platform::Color::White();
  platform::Color _disabledColor{0.5f, 0.5f, 0.5f, 0.6f};

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Apply();

 private:
  platform::Subscription changed;
};

}  // namespace quorb
