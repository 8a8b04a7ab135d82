#pragma once
// What the UI asks the renderer to draw each frame, back to front, in window pixels with the
// origin at the top left. The UI fills it; the renderer draws it over the 3D scene.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace quorb::platform {

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;  // top-left corner and size, pixels
};

enum class TextAlign : std::uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct UiDrawCommand {
  enum class Kind : std::uint8_t { Rect, Text } kind = Kind::Rect;
  UiRect rect;
  Color color = Color::White();
  // Rect: an optional sprite (texture file under assets/, empty = plain colour), its UV rectangle,
  // and a horizontal fill amount 0..1 (1 = whole).
  std::string sprite;
  UiRect uv{0, 0, 1, 1};
  float fillAmount = 1;
  float rotationDegrees = 0;
  // Text: UTF-8 lines already wrapped by the UI, the pixel size and where they sit in `rect`.
  std::vector<std::string> lines;
  float fontSize = 32;
  TextAlign align = TextAlign::MiddleCenter;
  // Scissor: draw only inside this rectangle when width > 0.
  UiRect clip{0, 0, 0, 0};
};

struct UiDrawList {
  std::vector<UiDrawCommand> commands;
  void Clear() { commands.clear(); }
};

}  // namespace quorb::platform
