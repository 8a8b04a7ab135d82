#pragma once

namespace quorb::platform {

// The size of the window that the UI and pointer positions live in, in window pixels. The
// window code sets it when the window opens and whenever it changes size; headless runs keep
// the default portrait size.
class Screen {
 public:
  static int width();
  static int height();
  // Sizes below one pixel are taken as one, so scale factors never divide by zero.
  static void SetSize(int width, int height);
};

}  // namespace quorb::platform
