#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace quorb::platform {

class Toggle;

// Keeps at most one of its toggles on. With `allowSwitchOff` false it also keeps one on: the
// last one on refuses to turn off, and on its first frame the group turns its first toggle on
// if none is.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void Start() override;

  // Turns every other toggle of the group off (raising their change events if asked).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);

  bool AnyTogglesOn() const;
  bool AnyOtherToggleOn(const Toggle* except) const;
  Toggle* GetFirstActiveToggle() const;
  void ActiveToggles(std::vector<Toggle*>& out) const;
  void SetAllTogglesOff(bool sendCallback = true);
  // One toggle on when switching off is not allowed; never more than one.
  void EnsureValidState();

  // The enabled toggles of the group, in the order they joined.
  const std::vector<Toggle*>& toggles() const { return members; }

 private:
  std::vector<Toggle*> members;
};

}  // namespace quorb::platform
