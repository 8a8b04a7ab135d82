/*
 * Keeps a list of toggles in join order and enforces the one-on rule over it. Toggle::Set calls
 * NotifyToggleOn, which turns the others off through TurnOffForGroup, a path that doesn't call the
 * group again. Queries scan in join order, so the earliest joined toggle that is on is found
 * first.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace quorb::platform {

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // A copy: change listeners may switch objects on and off, which joins or leaves the group.
  const std::vector<Toggle*> snapshot = members;
  for (Toggle* t : snapshot)
    if (t != toggle && std::find(members.begin(), members.end(), t) != members.end()) {
      // Bypasses the "last one on" refusal: `toggle` is on now.
      if (t->on) t->TurnOffForGroup(sendCallback);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(members.begin(), members.end(), toggle) == members.end()) members.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  members.erase(std::remove(members.begin(), members.end(), toggle), members.end());
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

bool ToggleGroup::AnyOtherToggleOn(const Toggle* except) const {
  return std::any_of(members.begin(), members.end(), [except](const Toggle* t) { return t != except && t->isOn(); });
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : members)
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::ActiveToggles(std::vector<Toggle*>& out) const {
  for (Toggle* t : members)
    if (t->isOn()) out.push_back(t);
}

// Set would refuse to turn off the last toggle that is on, so the permission is lent for the loop
// and then put back.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allowed = allowSwitchOff;
  allowSwitchOff = true;
  const std::vector<Toggle*> snapshot = members;
  for (Toggle* t : snapshot) t->Set(false, sendCallback);
  allowSwitchOff = allowed;
}

// With A off and B and C on, B stays and C is turned off; with none on, A is turned on and raises
// its event.
void ToggleGroup::EnsureValidState() {
  if (members.empty()) return;
  Toggle* first = GetFirstActiveToggle();
  if (!first) {
    if (!allowSwitchOff) members.front()->SetIsOn(true);
    return;
  }
  NotifyToggleOn(first);
}

}  // namespace quorb::platform
