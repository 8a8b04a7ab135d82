#pragma once
#include <string>
#include <string_view>

namespace quorb::platform {

struct WindowOptions {
  int width = 540, height = 960;  // window points; portrait phone shape
  bool fullscreen = false;        // desktop-sized borderless fullscreen
  bool resizable = true;
  std::string title = "Quorb";
  // SDL quietly falls back to its invisible "offscreen" driver when there is no display; the
  // window then refuses to open ("no display") unless this is set (tests of the window path).
  bool allowOffscreenDriver = false;

  // Reads "WIDTHxHEIGHT" (e.g. "720x1280"); false, leaving the options as they were, for
  // anything else or a side outside 64..16384.
  bool ParseSize(std::string_view text);
};

}  // namespace quorb::platform
