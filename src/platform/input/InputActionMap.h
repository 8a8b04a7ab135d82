#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAction.h"

namespace quorb::platform {

class InputActionAsset;
class InputDeviceState;
class InputSystem;

// A named set of actions ("Common", "Gameplay") switched on and off together. A map starts
// disabled; an enabled map listens to the input system that was current when it was enabled.
class InputActionMap {
 public:
  explicit InputActionMap(std::string name, InputActionAsset* asset = nullptr);
  ~InputActionMap();
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return mapName; }
  InputActionAsset* asset() const { return owner; }

  InputAction& AddAction(std::string name, InputActionType type = InputActionType::Button,
                         std::string expectedControlType = {});
  InputAction* FindAction(std::string_view name) const;
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actionList; }

  void Enable();
  // Every action under way is canceled.
  void Disable();
  bool enabled() const { return isEnabled; }

  // Only bindings in this scheme group count (empty: the asset's mask, else every binding).
  void SetBindingMask(std::string group) { mask = std::move(group); }
  std::string_view bindingMask() const;

 private:
  friend class InputSystem;
  void OnControlChanged(const InputDeviceState& state, InputControl control, std::uint64_t frame, double time);
  void SystemGone() { system = nullptr; }

  std::string mapName;
  InputActionAsset* owner;
  std::vector<std::unique_ptr<InputAction>> actionList;
  std::string mask;
  bool isEnabled = false;
  InputSystem* system = nullptr;
};

}  // namespace quorb::platform
