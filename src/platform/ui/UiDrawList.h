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

// How a fill amount below 1 cuts a rectangle: from one edge (horizontal, vertical) or as a
// sweep about the centre (radial), for progress bars and cooldown clocks.
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// Where a fill starts. Horizontal: Left or Right; vertical: Bottom or Top; radial: the edge whose
// middle the sweep starts from.
enum class FillOrigin : std::uint8_t { Bottom, Right, Top, Left };

struct UiDrawCommand {
  enum class Kind : std::uint8_t { Rect, Text } kind = Kind::Rect;
  UiRect rect;
  Color color = Color::White();
  // Rect: an optional sprite (texture file under assets/, empty = plain colour), its UV rectangle,
  // and a fill amount 0..1 (1 = whole) with its method, origin and sweep direction.
  std::string sprite;
  UiRect uv{0, 0, 1, 1};
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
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
