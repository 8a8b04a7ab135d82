/*
 * Turns binding path text into a device kind and a control index, and tells which controls carry
 * two axes. Parse cuts the path at its angle brackets, steps over a usage in braces, picks the
 * device by its layout name and matches the remaining text against that device's table. Keyboard
 * names go through ParseKey, which adds letters, digits and function keys by arithmetic. The
 * output control is written only on the way to returning true, so a failed parse leaves the
 * caller's value as it was.
 */
#include "platform/input/InputControlPath.h"

#include <array>
#include <cctype>

#include "platform/input/GamepadButton.h"
#include "platform/input/Key.h"

namespace quorb::platform {
namespace {

struct Named {
  std::string_view name;
  std::uint16_t index;
};

// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which a plain char can hold for non-ASCII text.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Linear search in which the first match wins. A miss leaves `index` untouched. N is deduced, so
// tables of different lengths share this one function.
template <std::size_t N>
bool Lookup(const std::array<Named, N>& table, std::string_view name, std::uint16_t& index) {
  for (const Named& n : table)
    if (EqualsIgnoreCase(n.name, name)) {
      index = n.index;
      return true;
    }
  return false;
}

// Declared ahead of the table because the table's initialisers call it.
constexpr auto K = [](Key k) { return static_cast<std::uint16_t>(k); };

// Only the keys with multi-character names are listed; ParseKey computes letters, digits and f1 to
// f12 instead.
const std::array<Named, 15> kKeys{{
    {"space", K(Key::Space)},         {"escape", K(Key::Escape)},         {"enter", K(Key::Enter)},
    {"tab", K(Key::Tab)},             {"backspace", K(Key::Backspace)},   {"upArrow", K(Key::UpArrow)},
    {"downArrow", K(Key::DownArrow)}, {"leftArrow", K(Key::LeftArrow)},   {"rightArrow", K(Key::RightArrow)},
    {"leftShift", K(Key::LeftShift)}, {"rightShift", K(Key::RightShift)}, {"leftCtrl", K(Key::LeftCtrl)},
    {"rightCtrl", K(Key::RightCtrl)}, {"leftAlt", K(Key::LeftAlt)},       {"rightAlt", K(Key::RightAlt)},
}};

// "press" is a second name for the left button, so that "<Pointer>/press", which Parse also sends
// to this table, finds a control.
const std::array<Named, 9> kMouse{{
    {"leftButton", InputControl::kMouseLeft},
    {"press", InputControl::kMouseLeft},
    {"rightButton", InputControl::kMouseRight},
    {"middleButton", InputControl::kMouseMiddle},
    {"forwardButton", InputControl::kMouseForward},
    {"backButton", InputControl::kMouseBack},
    {"position", InputControl::kMousePosition},
    {"delta", InputControl::kMouseDelta},
    {"scroll", InputControl::kMouseScroll},
}};

constexpr auto B = [](GamepadButton b) { return static_cast<std::uint16_t>(b); };

// Names are matched whole, slash included, so "dpad/up" is a single entry. It yields the real
// button's index, while "leftStick/up" yields a derived control that InputDeviceState computes
// from the stick on reading. "a" and "b" are further names for the south and east buttons.
const std::array<Named, 30> kGamepad{{
    {"buttonSouth", B(GamepadButton::South)},
    {"buttonEast", B(GamepadButton::East)},
    {"buttonWest", B(GamepadButton::West)},
    {"buttonNorth", B(GamepadButton::North)},
    {"select", B(GamepadButton::Select)},
    {"systemButton", B(GamepadButton::System)},
    {"start", B(GamepadButton::Start)},
    {"leftStickPress", B(GamepadButton::LeftStickPress)},
    {"rightStickPress", B(GamepadButton::RightStickPress)},
    {"leftShoulder", B(GamepadButton::LeftShoulder)},
    {"rightShoulder", B(GamepadButton::RightShoulder)},
    {"dpad/up", B(GamepadButton::DpadUp)},
    {"dpad/down", B(GamepadButton::DpadDown)},
    {"dpad/left", B(GamepadButton::DpadLeft)},
    {"dpad/right", B(GamepadButton::DpadRight)},
    {"leftTrigger", InputControl::kLeftTrigger},
    {"rightTrigger", InputControl::kRightTrigger},
    {"leftStick", InputControl::kLeftStick},
    {"rightStick", InputControl::kRightStick},
    {"dpad", InputControl::kDpad},
    {"leftStick/up", InputControl::kLeftStickUp},
    {"leftStick/down", InputControl::kLeftStickDown},
    {"leftStick/left", InputControl::kLeftStickLeft},
    {"leftStick/right", InputControl::kLeftStickRight},
    {"rightStick/up", InputControl::kRightStickUp},
    {"rightStick/down", InputControl::kRightStickDown},
    {"rightStick/left", InputControl::kRightStickLeft},
    {"rightStick/right", InputControl::kRightStickRight},
    {"a", B(GamepadButton::South)},
    {"b", B(GamepadButton::East)},
}};

// Several spellings lead to the same three controls. "primaryTouch/tap" is the plain press
// control, so no tap timing is applied at this level.
const std::array<Named, 8> kTouch{{
    {"primaryTouch", InputControl::kTouchPress},
    {"press", InputControl::kTouchPress},
    {"primaryTouch/press", InputControl::kTouchPress},
    {"primaryTouch/tap", InputControl::kTouchPress},
    {"position", InputControl::kTouchPosition},
    {"primaryTouch/position", InputControl::kTouchPosition},
    {"delta", InputControl::kTouchDelta},
    {"primaryTouch/delta", InputControl::kTouchDelta},
}};

bool ParseKey(std::string_view name, std::uint16_t& index) {
  if (Lookup(kKeys, name, index)) return true;
  // Turns "digit7" into "7" for the single-character branch below. The size test leaves a bare
  // "digit" alone, which then matches nothing.
  if (name.size() > 5 && EqualsIgnoreCase(name.substr(0, 5), "digit")) name = name.substr(5);
  // A lone "f" has size 1, so it misses this branch and is read as the letter F.
  if ((name.size() == 2 || name.size() == 3) && (name[0] == 'f' || name[0] == 'F')) {  // f1 .. f12
    int n = 0;
    for (const char c : name.substr(1)) {
      if (c < '0' || c > '9') return false;
      n = n * 10 + (c - '0');
    }
    // The range test drops "f0" and "f13". For "f12" n goes 1, then 12, and the index becomes F1 +
    // 11, which needs F1 to F12 to be consecutive in Key.
    if (n < 1 || n > 12) return false;
    index = static_cast<std::uint16_t>(K(Key::F1) + n - 1);
    return true;
  }
  if (name.size() == 1) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    // The character was lowered first, so "C" and "c" both give Key::A + 2. This needs the letters
    // to be consecutive in Key.
    if (c >= 'a' && c <= 'z') {
      index = static_cast<std::uint16_t>(K(Key::A) + (c - 'a'));
      return true;
    }
    if (c >= '1' && c <= '9') {
      index = static_cast<std::uint16_t>(K(Key::Digit1) + (c - '1'));
      return true;
    }
    // Zero is handled apart because the offset from '1' would give Digit1 - 1 for it.
    if (c == '0') {
      index = K(Key::Digit0);
      return true;
    }
  }
  return false;
}

}  // namespace

bool InputControlPath::Parse(std::string_view path, InputControl& control) {
  if (path.size() < 3 || path[0] != '<') return false;
  const std::size_t close = path.find('>');
  if (close == std::string_view::npos) return false;
  // For "<Keyboard>/space" the closing bracket is at 9, so the layout is the 8 characters from 1
  // and the rest is "/space".
  const std::string_view layout = path.substr(1, close - 1);
  std::string_view rest = path.substr(close + 1);
  // The usage is dropped without being looked at: "{LeftHand}/trigger" becomes "/trigger". An
  // unclosed brace fails the parse.
  if (!rest.empty() && rest[0] == '{') {  // a usage such as {LeftHand}
    const std::size_t end = rest.find('}');
    if (end == std::string_view::npos) return false;
    rest = rest.substr(end + 1);
  }
  if (rest.empty() || rest[0] != '/') return false;
  // Only the first slash is removed, so "leftStick/up" reaches the table in one piece.
  const std::string_view name = rest.substr(1);
  if (name.empty()) return false;

  std::uint16_t index = 0;
  if (EqualsIgnoreCase(layout, "Keyboard")) {
    if (!ParseKey(name, index)) return false;
    control = {InputDevice::Keyboard, index};
  } else if (EqualsIgnoreCase(layout, "Mouse") || EqualsIgnoreCase(layout, "Pointer")) {
    // Pointer paths arrive here too and bind to the mouse alone, not to touch.
    if (!Lookup(kMouse, name, index)) return false;
    control = {InputDevice::Mouse, index};
  } else if (EqualsIgnoreCase(layout, "Gamepad")) {
    if (!Lookup(kGamepad, name, index)) return false;
    control = {InputDevice::Gamepad, index};
  } else if (EqualsIgnoreCase(layout, "Touchscreen")) {
    if (!Lookup(kTouch, name, index)) return false;
    control = {InputDevice::Touchscreen, index};
  } else if (EqualsIgnoreCase(layout, "Joystick")) {
    // The control name is not checked for this device or the XR layouts below: any non-empty name
    // succeeds with kAbsent, so such bindings load without an error.
    control = {InputDevice::Joystick, InputControl::kAbsent};
  } else if (EqualsIgnoreCase(layout, "XRController") || EqualsIgnoreCase(layout, "XRHMD") ||
             EqualsIgnoreCase(layout, "OculusTouchController")) {
    control = {InputDevice::XRController, InputControl::kAbsent};
  } else {
    return false;
  }
  return true;
}

// Stick directions such as kLeftStickUp are left out on purpose of the vector set: Read returns
// them as a single amount in x, as it does for buttons and triggers.
bool InputControlPath::IsVector(InputControl c) {
  switch (c.device) {
    case InputDevice::Mouse:
      return c.index == InputControl::kMousePosition || c.index == InputControl::kMouseDelta ||
             c.index == InputControl::kMouseScroll;
    case InputDevice::Gamepad:
      return c.index == InputControl::kLeftStick || c.index == InputControl::kRightStick ||
             c.index == InputControl::kDpad;
    case InputDevice::Touchscreen:
      return c.index == InputControl::kTouchPosition || c.index == InputControl::kTouchDelta;
    default: return false;
  }
}

}  // namespace quorb::platform
