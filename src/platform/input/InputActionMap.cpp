/*
 * Switches a group of actions on and off together and hands them control changes. Enable registers
 * the map with the current input system, OnControlChanged then evaluates the actions that depend
 * on the control, and Disable unregisters and resets them.
 */
#include "platform/input/InputActionMap.h"

#include "platform/input/InputActionAsset.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Format.h"
#include "platform/log/Log.h"

namespace quorb::platform {

InputActionMap::InputActionMap(std::string name, InputActionAsset* asset) : mapName(std::move(name)), owner(asset) {}

InputActionMap::~InputActionMap() {
  if (system) system->Unregister(this);
}

InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string expectedControlType) {
  actionList.push_back(std::make_unique<InputAction>(*this, std::move(name), type, std::move(expectedControlType)));
  return *actionList.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
  for (const auto& a : actionList)
    if (a->name() == name) return a.get();
  return nullptr;
}

void InputActionMap::Enable() {
  if (isEnabled) return;
  isEnabled = true;
  system = InputSystem::Current();
  if (system)
    system->Register(this);
  else
    Log::Warning(Format("input: action map \"{0}\" enabled with no input system running", mapName));
}

void InputActionMap::Disable() {
  if (!isEnabled) return;
  // The map is off and unregistered before the actions reset, so a canceled listener that calls
  // Disable returns at once. The time is read while the system pointer is still set.
  isEnabled = false;
  const double time = system ? system->time() : 0;
  if (system) system->Unregister(this);
  system = nullptr;
  for (const auto& a : actionList) a->Reset(time);
}

std::string_view InputActionMap::bindingMask() const {
  if (!mask.empty()) return mask;
  return owner ? std::string_view(owner->bindingMask()) : std::string_view{};
}

void InputActionMap::OnControlChanged(const InputDeviceState& state, InputControl control, std::uint64_t frame,
                                      double time) {
  // Evaluate runs listeners, which may disable the map or add actions, so both isEnabled and the
  // size are checked on every turn. An index, unlike an iterator, survives a reallocation of the
  // list.
  for (std::size_t i = 0; i < actionList.size() && isEnabled; ++i)
    if (actionList[i]->DependsOn(control)) actionList[i]->Evaluate(state, control, frame, time);
}

}  // namespace quorb::platform
