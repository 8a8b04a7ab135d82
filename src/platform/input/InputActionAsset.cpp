/*
 * Owns the action maps and finds maps, actions and control schemes by exact name; enabling or
 * disabling the asset does so for each map in the order added.
 */
#include "platform/input/InputActionAsset.h"

namespace quorb::platform {

InputActionMap& InputActionAsset::AddActionMap(std::string name) {
  maps.push_back(std::make_unique<InputActionMap>(std::move(name), this));
  return *maps.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
  for (const auto& m : maps)
    if (m->name() == name) return m.get();
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // "Common/Move" splits at the first slash into map "Common" and action "Move", and no other map
  // is searched if that fails. Without a slash the first map that has the action wins.
  if (slash != std::string_view::npos) {
    const InputActionMap* m = FindActionMap(path.substr(0, slash));
    return m ? m->FindAction(path.substr(slash + 1)) : nullptr;
  }
  for (const auto& m : maps)
    if (InputAction* a = m->FindAction(path)) return a;
  return nullptr;
}

const InputControlScheme* InputActionAsset::FindControlScheme(std::string_view name) const {
  for (const InputControlScheme& s : schemes)
    if (s.name == name) return &s;
  return nullptr;
}

void InputActionAsset::Enable() {
  for (const auto& m : maps) m->Enable();
}

void InputActionAsset::Disable() {
  for (const auto& m : maps) m->Disable();
}

}  // namespace quorb::platform
