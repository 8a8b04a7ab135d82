#pragma once
// A set of action maps with their control schemes, as the game's input map builds it:
//
//   InputActionAsset asset("QuorbInputMap");
//   asset.AddControlScheme({"Keyboard&Mouse", "Keyboard&Mouse", {InputDevice::Keyboard, InputDevice::Mouse}});
//   InputActionMap& common = asset.AddActionMap("Common");
//   common.AddAction("Escape").AddBinding("<Keyboard>/escape", "Keyboard&Mouse;Gamepad;Touch");
//   InputAction& move = common.AddAction("Move", InputActionType::PassThrough, "Vector2");
//   move.AddCompositeBinding("2DVector").With("up", "<Keyboard>/w").With("down", "<Keyboard>/s")
//       .With("left", "<Keyboard>/a").With("right", "<Keyboard>/d");
//   common.Enable();
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputActionMap.h"
#include "platform/input/InputControlScheme.h"

namespace quorb::platform {

class InputActionAsset {
 public:
  explicit InputActionAsset(std::string name) : assetName(std::move(name)) {}
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& name() const { return assetName; }

  InputActionMap& AddActionMap(std::string name);
  InputActionMap* FindActionMap(std::string_view name) const;
  // "Map/Action", or an action name looked up in every map in order.
  InputAction* FindAction(std::string_view path) const;
  const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps; }

  void AddControlScheme(InputControlScheme scheme) { schemes.push_back(std::move(scheme)); }
  const std::vector<InputControlScheme>& controlSchemes() const { return schemes; }
  const InputControlScheme* FindControlScheme(std::string_view name) const;

  void Enable();
  void Disable();

  // Only bindings in this group count in every map without a mask of its own (empty: all).
  void SetBindingMask(std::string group) { mask = std::move(group); }
  const std::string& bindingMask() const { return mask; }

 private:
  std::string assetName;
  std::vector<std::unique_ptr<InputActionMap>> maps;
  std::vector<InputControlScheme> schemes;
  std::string mask;
};

}  // namespace quorb::platform
