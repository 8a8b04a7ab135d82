/*
 * Holds the window size in two file-local ints shared by all callers, each kept at one or more.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace quorb::platform {
namespace {
int gWidth = 540;
int gHeight = 960;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }

void Screen::SetSize(int width, int height) {
  gWidth = std::max(1, width);
  gHeight = std::max(1, height);
}

}  // namespace quorb::platform
