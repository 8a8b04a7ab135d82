/*
 * Turns a size text into two integers, checks them, and only then stores both.
 */
#include "platform/window/WindowOptions.h"

#include <charconv>

namespace quorb::platform {

bool WindowOptions::ParseSize(std::string_view text) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  const char* end = text.data() + text.size();
  auto [p1, e1] = std::from_chars(text.data(), text.data() + x, w);
  auto [p2, e2] = std::from_chars(text.data() + x + 1, end, h);
  // Each number must fill its whole side: "720x1280px" stops p2 before the end, and "720x" has no
  // digits to read.
  if (e1 != std::errc{} || e2 != std::errc{} || p1 != text.data() + x || p2 != end) return false;
  constexpr int kMin = 64, kMax = 16384;
  if (w < kMin || h < kMin || w > kMax || h > kMax) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace quorb::platform
