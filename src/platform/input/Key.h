#pragma once
#include <cstdint>

namespace quorb::platform {

// Physical keys, by their position on a US layout (the values are USB HID usage codes, which
// is also what SDL's scancodes are), so "W" stays under the same finger on any layout.
enum class Key : std::uint16_t {
  None = 0,
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1 = 30, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Enter = 40, Escape = 41, Backspace = 42, Tab = 43, Space = 44,
  F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightArrow = 79, LeftArrow = 80, DownArrow = 81, UpArrow = 82,
  LeftCtrl = 224, LeftShift = 225, LeftAlt = 226, RightCtrl = 228, RightShift = 229, RightAlt = 230,
};

inline constexpr int kKeyCount = 512;

}  // namespace quorb::platform
